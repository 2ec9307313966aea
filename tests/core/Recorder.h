/*
 * Each lifecycle override appends its label and the call's name, so components sharing one journal
 * leave a single ordered trace that a test can compare line by line.
 */
#pragma once
// A component that writes each lifecycle call it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace vantage::test {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    // Hands over the lines and leaves the journal empty, so the next check sees only what came
    // after.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public Component {
public:
    Recorder(Journal& j, std::string name) : journal(j), label(std::move(name)) {}
    void Awake() override { journal.Add(label + ".Awake"); }
    void OnEnable() override { journal.Add(label + ".OnEnable"); }
    void OnDisable() override { journal.Add(label + ".OnDisable"); }
    void Start() override { journal.Add(label + ".Start"); }
    void Update() override {
        journal.Add(label + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal.Add(label + ".LateUpdate"); }
    void OnDestroy() override { journal.Add(label + ".OnDestroy"); }
    // Held by reference: the journal must outlive the component.
    Journal& journal;
    std::string label;
    std::function<void()> onUpdate;
};

}  // namespace vantage::test
