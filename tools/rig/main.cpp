// vantage-rig: the character rig tool the content build runs on the humanoid templates.
//
//   vantage-rig ragdoll add TEMPLATE.json [--owner enemy|civil|zombie|santa|none] [-o OUT.json]
//   vantage-rig ragdoll remove TEMPLATE.json [-o OUT.json]
//
// "add" maps the bones by name and builds the ragdoll (colliders, bodies, joints), then lists
// the bodies and gives each a hit box owned by the template's root; "remove" takes hit boxes,
// joints, bodies and colliders off the whole rig again. The file is rewritten in place unless
// -o names another. Exit 0 on success, 1 when the rig cannot be built, 2 for bad arguments or a
// file that cannot be read.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "game/tools/ComopentAdd.h"

namespace {

using Json = vantage::ComopentAdd::Json;

bool Read(const std::string& path, Json& doc) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "vantage-rig: cannot read " << path << "\n";
        return false;
    }
    try {
        doc = Json::parse(in);
    } catch (const Json::exception& e) {
        std::cerr << "vantage-rig: " << path << " is not JSON: " << e.what() << "\n";
        return false;
    }
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) {
        std::cerr << "vantage-rig: " << path << " is not a template (no \"root\" object)\n";
        return false;
    }
    return true;
}

bool Write(const std::string& path, const Json& doc) {
    std::ofstream out(path, std::ios::trunc);
    out << doc.dump(1) << "\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The character rig tool: builds and removes the ragdoll of a humanoid template."};
    app.require_subcommand(1);
    auto* ragdoll = app.add_subcommand("ragdoll", "the ragdoll parts of a template");
    ragdoll->require_subcommand(1);
    std::string file, output, owner = "enemy";
    auto* add = ragdoll->add_subcommand("add", "map the bones, build the ragdoll and give its bodies hit boxes");
    auto* remove = ragdoll->add_subcommand("remove", "take hit boxes, joints, bodies and colliders off the rig");
    for (CLI::App* c : {add, remove}) {
        c->add_option("template", file, "the template file")->required();
        c->add_option("-o,--output", output, "write here instead of over the template");
    }
    add->add_option("--owner", owner, "the hit boxes' owner reference")
        ->check(CLI::IsMember({"enemy", "civil", "zombie", "santa", "none"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    Json doc;
    if (!Read(file, doc)) return 2;
    std::string error;
    if (add->parsed()) {
        if (!vantage::AddRagdoll(doc["root"], owner == "none" ? "" : owner, error)) {
            std::cerr << "vantage-rig: " << file << ": " << error << "\n";
            return 1;
        }
    } else {
        vantage::RemoveRagdoll(doc["root"]);
    }
    const std::string out = output.empty() ? file : output;
    if (!Write(out, doc)) {
        std::cerr << "vantage-rig: cannot write " << out << "\n";
        return 2;
    }
    return 0;
}
