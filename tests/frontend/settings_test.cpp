// Settings (volumes, graphics quality), the click sound, the quit dialog with the back key, and
// the outside links.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/audio/AudioSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/PlayerOptions.h"
#include "engine/ui/ScriptWidgets.h"
#include "game/shared/GameSound.h"
#include "game/shared/options/OptionItems.h"
#include "tests/common/CaseName.h"
#include "tests/frontend/MenuFixture.h"

namespace frontend_test {
namespace {

class Settings : public MenuFixture {
protected:
    Menu_Manager& m = (Progress(1, 1, 1), OpenMenu());
};

TEST_F(Settings, TheSlidersShowAndWriteTheVolumes) {
    EXPECT_FLOAT_EQ(m.sound_Slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(m.musice_Slider->Value(), 0.0f);  // "gameMusic" was never stored here
    m.OnClick_Setting();
    EXPECT_TRUE(Shown(m.setting_Panel));
    EXPECT_FALSE(Shown(m.main_Panel));
    Frames(1);

    std::string why;
    ASSERT_TRUE(SetSlider(m.sound_Slider->gameObject(), 0.4f, why)) << why;
    ASSERT_TRUE(SetSlider(m.musice_Slider->gameObject(), 0.6f, why)) << why;
    EXPECT_FLOAT_EQ(Float("gameSound"), 0.4f);
    EXPECT_FLOAT_EQ(Float("gameMusic"), 0.6f);
    EXPECT_FLOAT_EQ(m.button_Click_Sound->volume, 0.4f);
    EXPECT_FLOAT_EQ(m.gameMusic->volume, 0.6f);

    m.OnClickClose_Setting();
    EXPECT_TRUE(Shown(m.main_Panel));
    Menu_Manager& again = Revisit();
    EXPECT_FLOAT_EQ(again.sound_Slider->Value(), 0.4f);
    EXPECT_FLOAT_EQ(again.gameMusic->volume, 0.6f);
}

TEST_F(Settings, TheSoundSliderGovernsEveryEffectAndTheClickTakesItOnce) {
    AudioSystem audio;  // silent device
    m.SetSound();
    EXPECT_FLOAT_EQ(audio.LevelOf(AudioGroup::Effects), 1.0f);
    GameObject* shooter = runtime.GetWorld().CreateObject("Shooter");
    auto* shot = shooter->AddComponent<AudioSource>();  // a gunshot's source: an effect
    shot->clip = ClipRef("rifle_shot");
    const StereoGain full = shot->GainFor(nullptr, 1.0f);

    m.OnClick_Setting();
    std::string why;
    ASSERT_TRUE(SetSlider(m.sound_Slider->gameObject(), 0.25f, why)) << why;
    EXPECT_FLOAT_EQ(audio.LevelOf(AudioGroup::Effects), 0.25f);
    const StereoGain quiet = shot->GainFor(nullptr, audio.LevelOf(shot->group));
    EXPECT_NEAR(quiet.left, full.left * 0.25f, 1e-5f);
    // The click carries the volume itself; its group does not apply it a second time.
    EXPECT_EQ(m.button_Click_Sound->group, AudioGroup::Interface);
    EXPECT_FLOAT_EQ(audio.LevelOf(AudioGroup::Interface), 1.0f);
    EXPECT_EQ(m.gameMusic->group, AudioGroup::Music);

    ASSERT_TRUE(SetSlider(m.sound_Slider->gameObject(), 0.0f, why)) << why;
    EXPECT_EQ(shot->GainFor(nullptr, audio.LevelOf(shot->group)).left, 0.0f) << "a shot is silent at 0";
    audio.SetGameEffectsVolume(1);
    Revisit();
    EXPECT_FLOAT_EQ(audio.LevelOf(AudioGroup::Effects), 0.0f) << "the next visit applies the stored volume";
}

// The settings panel's SOUND and MUSIC and the options screen's EFFECTS VOLUME and MUSIC VOLUME
// are one volume each: whichever slider moves, the other shows it and the sources follow.
struct VolumePair {
    const char* name;
    Ref<Slider> Menu_Manager::*slider;
    const char* key;
    const char* option;
    Ref<AudioSource> Menu_Manager::*source;
};
void PrintTo(const VolumePair& p, std::ostream* os) { *os << p.name; }

class MirroredVolume : public Settings, public ::testing::WithParamInterface<VolumePair> {};

TEST_P(MirroredVolume, TheSettingsSliderAndTheOptionsRowAreOneVolume) {
    const VolumePair& p = GetParam();
    AudioSystem audio;  // silent device
    const auto* row = options_screen::FindOptionItem(p.option);
    ASSERT_NE(row, nullptr);
    Slider& slider = *(m.*p.slider).Get();
    AudioSource& source = *(m.*p.source).Get();

    // The settings slider moved: the options row shows the same.
    m.OnClick_Setting();
    std::string why;
    ASSERT_TRUE(SetSlider(slider.gameObject(), 0.3f, why)) << why;
    EXPECT_FLOAT_EQ(Float(p.key), 0.3f);
    EXPECT_EQ(options_screen::ShownValue(*row), "30");
    EXPECT_FLOAT_EQ(row->get(OptionsStore::Current()), 0.3f);

    // The options row moved: stored, shown on the settings slider, and the source follows now.
    options_screen::SetSliderOption(*row, 0.8f);
    EXPECT_FLOAT_EQ(Float(p.key), 0.8f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
    if (p.key == std::string("gameSound")) {
        EXPECT_FLOAT_EQ(audio.LevelOf(AudioGroup::Effects), 0.8f);
    }

    // Another option's change leaves the volume alone, even one stored behind the options' back.
    prefs.SetFloat(p.key, 0.5f);
    OptionsStore::Edit([](PlayerOptions& o) { o.mouseSensitivity = 2; });
    EXPECT_FLOAT_EQ(Float(p.key), 0.5f);

    // The next visit shows the stored volume on both.
    Menu_Manager& again = Revisit();
    EXPECT_FLOAT_EQ((again.*p.slider)->Value(), 0.5f);
    EXPECT_EQ(options_screen::ShownValue(*row), "50");
}

TEST_F(Settings, AStoredVolumeWinsOverTheOptionsFilesOwnCopy) {
    // A save from before the two were one: the options' copies say otherwise.
    runtime.UnloadSceneObjects();
    OptionsStore::Replace(PlayerOptions{});  // full volumes, as an options file gives them
    prefs.SetFloat("gameSound", 0.4f);
    prefs.SetFloat("gameMusic", 0.53f);
    Menu_Manager& again = OpenMenu();
    EXPECT_FLOAT_EQ(OptionsStore::Current().effectsVolume, 0.4f);
    EXPECT_FLOAT_EQ(OptionsStore::Current().musicVolume, 0.53f);
    EXPECT_FLOAT_EQ(again.musice_Slider->Value(), 0.53f);
    EXPECT_FLOAT_EQ(again.gameMusic->volume, 0.53f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, MirroredVolume,
                         ::testing::Values(VolumePair{"sound", &Menu_Manager::sound_Slider, "gameSound", "effectsVolume",
                                                      &Menu_Manager::button_Click_Sound},
                                           VolumePair{"music", &Menu_Manager::musice_Slider, "gameMusic", "musicVolume",
                                                      &Menu_Manager::gameMusic}),
                         vantage::test::CaseName());

// The options file as the program finds it at start-up beside the stored volumes: what the
// player then hears and sees on both screens.
struct StartUpVolumes {
    const char* name;
    bool file;  // an options file is there
    float fileEffects, fileMusic, storedSound, storedMusic;
    float sound, music;  // the one volume each afterwards
};
void PrintTo(const StartUpVolumes& c, std::ostream* os) { *os << c.name; }

class OptionsFileAtStartUp : public Settings, public ::testing::WithParamInterface<StartUpVolumes> {};

TEST_P(OptionsFileAtStartUp, GivesTheVolumeThePlayerChose) {
    const StartUpVolumes& c = GetParam();
    AudioSystem audio;  // silent device
    runtime.UnloadSceneObjects();
    OptionsStore::Reset();
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("vantage-startup-options-" + std::string(c.name) + ".json");
    std::filesystem::remove(file);
    if (c.file) {
        PlayerOptions written;
        written.effectsVolume = c.fileEffects;
        written.musicVolume = c.fileMusic;
        std::string error;
        ASSERT_TRUE(OptionsStore::Write(file, written, error)) << error;
    }
    OptionsStore::Attach(file);
    prefs.SetFloat("gameSound", c.storedSound);
    prefs.SetFloat("gameMusic", c.storedMusic);

    game_sound::AdoptOptionsVolumes();
    Menu_Manager& menu = OpenMenu();
    EXPECT_FLOAT_EQ(Float("gameSound"), c.sound);
    EXPECT_FLOAT_EQ(Float("gameMusic"), c.music);
    EXPECT_FLOAT_EQ(audio.LevelOf(AudioGroup::Effects), c.sound) << "a shot's level";
    EXPECT_FLOAT_EQ(menu.sound_Slider->Value(), c.sound);
    EXPECT_FLOAT_EQ(menu.musice_Slider->Value(), c.music);
    EXPECT_FLOAT_EQ(OptionsStore::Current().effectsVolume, c.sound);
    EXPECT_FLOAT_EQ(OptionsStore::Current().musicVolume, c.music);
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFileAtStartUp,
    ::testing::Values(
        StartUpVolumes{"in_step", true, 0.6f, 0.3f, 0.6f, 0.3f, 0.6f, 0.3f},
        // Full volume is what every file holds that was never turned down: the store's stays.
        StartUpVolumes{"file_at_full_volume", true, 1, 1, 0.4f, 0.53f, 0.4f, 0.53f},
        StartUpVolumes{"no_file", false, 1, 1, 0.4f, 0.53f, 0.4f, 0.53f},
        StartUpVolumes{"file_edited_by_hand", true, 0.5f, 0.2f, 0.8f, 0.6f, 0.5f, 0.2f},
        // A save from before the two were one, turned down on the options screen only.
        StartUpVolumes{"turned_down_in_the_options_only", true, 0.3f, 1, 1, 0.75f, 0.3f, 0.75f}),
    vantage::test::CaseName());

TEST_F(Settings, NoClickSoundWhileTheSoundIsOff) {
    m.OnClick_Setting();
    EXPECT_TRUE(m.button_Click_Sound->IsPlaying());
    m.button_Click_Sound->Stop();
    prefs.SetFloat("gameSound", 0.0f);
    m.OnClickClose_Setting();
    m.OnClickPlay();
    EXPECT_FALSE(m.button_Click_Sound->IsPlaying());
}

TEST_F(Settings, PickingAQualityLevelAppliesItAndMovesTheMarker) {
    const int startup = QualitySettings::GetQualityLevel();
    ASSERT_EQ(m.selectedQuality.size(), QualitySettings::Levels().size());
    auto shownMarkers = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < m.selectedQuality.size(); ++i)
            if (Object(m.selectedQuality[i]).ActiveSelf()) out.push_back(int(i));
        return out;
    };
    EXPECT_EQ(shownMarkers(), std::vector<int>{1});  // the scene's own state

    m.OnClickQualityLevel(2);
    EXPECT_EQ(Int("gameQuality"), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(shownMarkers(), std::vector<int>{2});
    m.OnClickQualityLevel(0);
    EXPECT_EQ(shownMarkers(), std::vector<int>{0});

    // A new visit shows the scene's markers again and applies nothing.
    QualitySettings::SetQualityLevel(startup);
    Menu_Manager& again = Revisit();
    for (size_t i = 0; i < again.selectedQuality.size(); ++i) EXPECT_EQ(Object(again.selectedQuality[i]).ActiveSelf(), i == 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), startup);
    EXPECT_EQ(Int("gameQuality"), 0);
}

TEST_F(Settings, TheBackKeyOpensTheQuitDialogFromTheMainPanelOnly) {
    input.Scripted().HoldKey(Key::Escape, 5);
    Frames(3);
    EXPECT_TRUE(Shown(m.quit_Panel));
    EXPECT_FALSE(Shown(m.main_Panel));
    Frames(4);  // the key comes up
    m.OnClickQuit_No();
    EXPECT_TRUE(Shown(m.main_Panel));
    EXPECT_FALSE(Shown(m.quit_Panel));

    m.OnClick_Setting();
    input.Scripted().HoldKey(Key::Escape, 2);
    Frames(3);
    EXPECT_TRUE(Shown(m.setting_Panel));
    EXPECT_FALSE(Shown(m.quit_Panel));
}

// The consent panel and the profile dialog open over the main panel, which stays shown below them:
// the back key pressed there must not queue the quit dialog behind them.
struct DialogCase {
    const char* name;
    vantage::ObjectHandle Menu_Manager::*dialog;
};
const DialogCase kDialogsOverTheMainPanel[] = {
    {"consent", &Menu_Manager::npaPanel},
    {"profile", &Menu_Manager::logingPanel},
    {"mode_unavailable", &Menu_Manager::modeUnavailable_Panel},
};
struct BackKeyUnderADialog : Settings, ::testing::WithParamInterface<DialogCase> {};

TEST_P(BackKeyUnderADialog, DoesNothing) {
    ObjectHandle dialog = m.*GetParam().dialog;
    ASSERT_TRUE(dialog.Get());
    Object(dialog).SetActive(true);
    ASSERT_TRUE(Shown(m.main_Panel));
    input.Scripted().HoldKey(Key::Escape, 3);
    Frames(5);
    EXPECT_FALSE(Shown(m.quit_Panel));
    EXPECT_TRUE(Shown(m.main_Panel));
    EXPECT_TRUE(Shown(dialog));
}
INSTANTIATE_TEST_SUITE_P(Dialogs, BackKeyUnderADialog, ::testing::ValuesIn(kDialogsOverTheMainPanel),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, QuittingEndsTheFrameLoop) {
    m.OnClick_Quit();
    EXPECT_TRUE(Shown(m.quit_Panel));
    m.OnClickQuit_Yes();
    EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(Settings, TheLinksOpenTheConfiguredAddresses) {
    std::vector<std::string> opened;
    Platform::SetLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    m.OnClickRateUS();
    m.OnClickMoreByUs();
    m.OnClickPrivacyPolicy();
    m.OpenLink();
    Platform::SetLauncher({});
    const std::vector<std::string> expected = {Config::GetString("links.rateUs"), Config::GetString("links.moreByUs"),
                                               Config::GetString("links.privacyPolicy"), Config::GetString("links.website")};
    EXPECT_EQ(opened, expected);
    for (const auto& url : expected) EXPECT_TRUE(Platform::IsOpenableUrl(url)) << url;
}

TEST_F(Settings, AnAddressThatIsNotAWebAddressIsRefused) {
    bool launched = false;
    Platform::SetLauncher([&](const std::vector<std::string>&) { return launched = true; });
    Config::Set("links.website", "file:///etc/passwd");
    m.OpenLink();
    Config::ClearOverrides();
    Platform::SetLauncher({});
    EXPECT_FALSE(launched);
}

}  // namespace
}  // namespace frontend_test
