#!/usr/bin/env python3
"""Writes the templates of what the player's shot shows (assets/templates/): the muzzle's flash,
light and smoke that every weapon model carries (PlayerMuzzle.json), and the flash of the
characters' weapons (HeldMuzzleFlash.json); the spent shell thrown out at
each shot (PlayerShell.json); the impacts, one per surface tag (PlayerImpact*.json), and the zombie
wave's flesh hit, which also ripples the picture (ZombieImpactFlesh.json); the blood splat a falling
drop of blood leaves on the ground and the spatter a shot through a person leaves on the wall
behind; a person's blood burst and the pool under a fallen body. Each impact is placed at the hit
point with its +Z axis out of the surface: its sound, its particles (dust on stone and dirt, sparks
on metal, shards on glass, splinters on wood, a splash on water, a spray of blood on flesh) and,
where a bullet leaves one, a hole.

    python3 tools/shot_templates.py           # writes them
    python3 tools/shot_templates.py --check   # exit 1 when a committed file differs
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sniper_mode"))
import output  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FOLDER = "assets/templates"
TEX = "textures/effects/"


def emitter(name, texture, count, life, speed, spread, colour, fade, size, end_size, gravity=-9.81, drag=0.0,
            additive=False, stretch=0.0, ground=False, bounce=0.3, decal=None, screen=0.0, lift=0.03, soak=False):
    fields = {"texture": TEX + texture, "maxParticles": count, "burst": count, "lifetime": life,
              "speed": speed, "spread": spread, "gravity": [0, gravity, 0], "drag": drag,
              "startColor": colour, "endColor": fade, "startSize": size, "endSize": end_size}
    if screen:
        fields["minScreenSize"] = screen
    if additive:
        fields["additive"] = True
    if stretch:
        fields["stretch"] = stretch
    if ground:
        fields.update({"collideWithGround": True, "bounce": bounce})
    if soak:
        fields["endOnLanding"] = True
    if decal:
        fields.update({"groundDecal": decal, "maxGroundDecals": 1})
    return {"name": name, "position": [0, 0, lift], "components": [{"type": "ParticleEmitter", "fields": fields}]}


def dust(colour):
    # Big enough to be seen where a sniper shoots, 35 to 150 m off, and long enough to be seen
    # after the scope comes down with the shot's recoil.
    # Thrown off the surface from a little way out, so that the wall does not cut the puffs in half.
    return emitter("Dust", "puff.png", 7, 1.8, 2.5, 50, colour + [0.9], colour + [0.0], 0.3, 1.2,
                   gravity=-0.6, drag=2.5, screen=0.03, lift=0.25)


def hole(size, colour=(1, 1, 1, 1)):
    # Far off it keeps a screen size whose dark core and pale ring still show beside the crosshair's
    # lines and round the reticle's middle.
    return {"name": "Hole", "components": [{"type": "Decal", "fields": {
        "texture": TEX + "bullet_hole.png", "size": [size, size], "color": list(colour), "minScreenHeight": 0.03,
        "maxGrowth": 10}}]}


def pieces(name, colour, count=6, speed=2.5, stretch=0.02, size=0.035):
    return emitter(name, "drop.png", count, 1.2, speed, 55, colour + [1.0], colour + [0.0], size, size * 0.8,
                   stretch=stretch, ground=True, bounce=0.35)


def blood_mist(count, spread, lift=0.15):
    return emitter("Mist", "puff.png", count, 0.5, 1.0, spread, [0.55, 0.02, 0.02, 0.75], [0.4, 0.02, 0.02, 0.0],
                   0.15, 0.6, gravity=-1.0, drag=3.0, screen=0.02, lift=lift)


def blood_drops(count, speed, spread, lift=0.03):
    # A drop that lands soaks in, where the first of them leaves the splat: standing sprites on the
    # ground would be red dots for a long while in the bullet camera's slow motion.
    return emitter("Blood", "drop.png", count, 1.6, speed, spread, [0.5, 0.02, 0.02, 1.0], [0.35, 0.01, 0.01, 0.9],
                   0.07, 0.05, stretch=0.03, ground=True, bounce=0.0, decal="BloodSplat", lift=lift, soak=True)


SURFACES = {  # name: (clip, children)
    "Stone": ("impact_stone", [dust([0.6, 0.56, 0.5]), pieces("Chips", [0.5, 0.48, 0.45], 4), hole(0.05)]),
    "Dirt": ("impact_stone", [dust([0.5, 0.4, 0.28]), pieces("Clods", [0.35, 0.27, 0.18], 5, 2.0, 0.0, 0.04),
                              hole(0.045, (0.6, 0.5, 0.4, 1))]),
    "Metal": ("impact_metal", [emitter("Sparks", "spark.png", 10, 0.35, 6.0, 60, [1.0, 0.85, 0.45, 1.0],
                                       [1.0, 0.35, 0.05, 0.0], 0.03, 0.02, additive=True, stretch=0.025,
                                       ground=True, bounce=0.4, screen=0.004),
                               hole(0.035, (0.8, 0.8, 0.85, 1))]),
    "Glass": ("impact_metal", [pieces("Shards", [0.85, 0.93, 1.0], 8, 2.5, 0.015, 0.03), hole(0.06, (0.9, 0.95, 1, 0.9))]),
    "Wood": ("impact_stone", [pieces("Splinters", [0.55, 0.4, 0.22], 6, 2.2, 0.04, 0.025),
                              dust([0.6, 0.5, 0.35]), hole(0.045, (0.75, 0.6, 0.45, 1))]),
    "Water": ("impact_flesh", [emitter("Splash", "drop.png", 12, 0.7, 3.0, 20, [0.8, 0.9, 1.0, 0.8],
                                       [0.8, 0.9, 1.0, 0.0], 0.06, 0.1),
                               emitter("Spray", "puff.png", 3, 0.5, 0.6, 40, [0.85, 0.92, 1.0, 0.5],
                                       [0.85, 0.92, 1.0, 0.0], 0.12, 0.4, gravity=-1.0, drag=2.0, screen=0.02)]),
    "Flesh": ("impact_flesh", [blood_mist(4, 35), blood_drops(10, 2.5, 40)]),
    "Default": ("impact_stone", [dust([0.6, 0.56, 0.5]), hole(0.05)]),
}


def muzzle():
    """The star of the flash with the short warm light it throws on the street, and the smoke that
    drifts up after the shot. The weapon shows the flash for a moment; the smoke plays at the shot."""
    flash = {"name": "MuzzleFlash", "active": False, "components": [
        {"type": "ParticleEmitter", "fields": {
            "texture": TEX + "flash_star.png", "maxParticles": 2, "burst": 2, "lifetime": 0.06,
            "lifetimeJitter": 0.2, "speed": 0, "spread": 0, "gravity": [0, 0, 0],
            "startColor": [1.0, 0.92, 0.7, 1.0], "endColor": [1.0, 0.6, 0.25, 0.0],
            "startSize": 0.1, "endSize": 0.14, "additive": True}},
        {"type": "PointLight", "fields": {"color": [1.0, 0.72, 0.4, 1.0], "intensity": 4.0, "range": 9,
                                          "fadeSeconds": 0.06}}]}
    smoke = {"name": "MuzzleSmoke", "components": [
        {"type": "ParticleEmitter", "fields": {
            "texture": TEX + "puff.png", "playOnEnable": False, "maxParticles": 6, "burst": 3,
            "lifetime": 0.9, "speed": 0.5, "spread": 30, "gravity": [0, 0.35, 0], "drag": 2.0,
            "startColor": [0.78, 0.77, 0.75, 0.3], "endColor": [0.78, 0.77, 0.75, 0.0],
            "startSize": 0.04, "endSize": 0.2}}]}
    return {"root": {"name": "Muzzle", "children": [flash, smoke]}}


def held_muzzle_flash():
    """The flash of a character's weapon: an added star that keeps a few pixels when seen from a
    sniper's distance, so that whoever fires back is seen, and a short warm light around them."""
    return {"root": {"name": "MuzzleFlash", "components": [
        {"type": "ParticleEmitter", "fields": {
            "texture": TEX + "flash_star.png", "maxParticles": 2, "burst": 2, "lifetime": 0.08,
            "lifetimeJitter": 0.2, "speed": 0, "spread": 0, "gravity": [0, 0, 0],
            "startColor": [1.0, 0.9, 0.65, 1.0], "endColor": [1.0, 0.6, 0.25, 0.0],
            "startSize": 0.18, "endSize": 0.24, "minScreenSize": 0.008, "additive": True}},
        {"type": "PointLight", "fields": {"color": [1.0, 0.72, 0.4, 1.0], "intensity": 3.0, "range": 5,
                                          "fadeSeconds": 0.08}}]}}


def shell():
    """A spent case thrown up and out to the right of the port, tumbling; it bounces on the floor
    under the player (the kit sets its height), lies there a moment and fades."""
    case = {"name": "Case", "rotation": [-45, 70, 0], "components": [
        {"type": "ParticleEmitter", "fields": {
            "texture": TEX + "shell.png", "maxParticles": 1, "burst": 1, "lifetime": 2.5, "lifetimeJitter": 0.1,
            "speed": 2.6, "speedJitter": 0.15, "spread": 12, "gravity": [0, -9.81, 0], "drag": 0.3,
            "startColor": [0.85, 0.85, 0.85, 1.0], "endColor": [0.85, 0.85, 0.85, 1.0], "fadeOut": 0.3,
            "startSize": 0.055, "endSize": 0.055, "spinSpeed": 900, "collideWithGround": True, "bounce": 0.45}}]}
    return {"root": {"name": "Shell", "components": [{"type": "Lifetime", "fields": {"seconds": 3}}],
                     "children": [case]}}


def ripple():
    """The bend of the picture around a hit up close: a ring that swells and fades in 0.35 s, drawn
    by the distortion pass instead of into the picture. The zombie wave's flesh hits show it."""
    return {"name": "Ripple", "position": [0, 0, 0.15], "components": [
        {"type": "Billboard", "fields": {"texture": TEX + "ripple.png", "size": [0.5, 0.5], "color": [1, 1, 1, 0.9],
                                         "castShadows": False}},
        {"type": "DistortionEffect"},
        {"type": "GrowAndFade", "fields": {"seconds": 0.35, "endScale": 3.5}}]}


def impact(name, clip, children):
    return {"root": {"name": "Impact" + name, "components": [
        {"type": "AudioSource", "fields": {"clip": clip, "spatialBlend": 1, "playOnAwake": True, "volume": 0.8}},
        {"type": "Lifetime", "fields": {"seconds": 30}}], "children": children}}


BLOOD_SPLAT = {"root": {"name": "BloodSplat", "components": [
    {"type": "Decal", "fields": {"texture": TEX + "blood_splat.png", "size": [0.9, 0.9], "minScreenHeight": 0.012}},
    {"type": "Lifetime", "fields": {"seconds": 40}}]}}


# A person's own blood as it falls: a burst at the wound, every way at once (the character shows
# it where the shot struck), and the pool that spreads under the body afterwards.
BLOOD_BURST = {"root": {"name": "BloodBurst", "children": [blood_mist(5, 180, 0), blood_drops(8, 1.8, 180, 0)]}}
BLOOD_POOL = {"root": {"name": "BloodPool", "children": [{"name": "Pool", "rotation": [-90, 0, 0], "components": [
    {"type": "Decal", "fields": {"texture": TEX + "blood_splat.png", "size": [1.3, 1.3], "minScreenHeight": 0.012}}]}]}}

# What a shot through a person throws on the wall or floor behind (the kit finds the surface). It
# keeps a screen size a sniper sees through the scope, on a wall seen aslant too.
BLOOD_SPATTER = {"root": {"name": "BloodSpatter", "components": [
    {"type": "Decal", "fields": {"texture": TEX + "blood_spatter.png", "size": [1.0, 1.0], "minScreenHeight": 0.025}},
    {"type": "Lifetime", "fields": {"seconds": 40}}]}}


def files():
    out = {"PlayerImpact%s.json" % n: impact(n, clip, kids) for n, (clip, kids) in SURFACES.items()}
    clip, kids = SURFACES["Flesh"]
    out["ZombieImpactFlesh.json"] = impact("ZombieFlesh", clip, kids + [ripple()])
    out["BloodSplat.json"] = BLOOD_SPLAT
    out["BloodSpatter.json"] = BLOOD_SPATTER
    out["BloodBurst.json"] = BLOOD_BURST
    out["BloodPool.json"] = BLOOD_POOL
    out["PlayerMuzzle.json"] = muzzle()
    out["PlayerShell.json"] = shell()
    out["HeldMuzzleFlash.json"] = held_muzzle_flash()
    return {name: json.dumps(doc, indent=1) + "\n" for name, doc in out.items()}


def main(argv):
    out = {FOLDER + "/" + name: text.encode() for name, text in files().items()}
    output.write_or_check(REPO, out, [], "--check" in argv, "tools/shot_templates.py")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
