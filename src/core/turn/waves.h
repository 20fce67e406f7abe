// Enemy waves: the figures a wave reads from an enemy, the deep copy a wave
// takes of a catalogue enemy, and the threat counters' texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record/record.h"

namespace fief {

// What a wave needs to know of an enemy kind.
struct WaveFigures {
    double strength = 1;
    std::int64_t appear_bout = 0;
};
// Nothing for a module that is no enemy.
std::optional<WaveFigures> wave_figures(const ModulePtr& m);

// A deep copy of a catalogue module: a fresh module of its class with all its fields.
ModulePtr copy_module(const ModulePtr& m);

// The wave that bout b brings on the current run, in queue order, without queueing it.
ModuleList compose_wave(std::int64_t b);

// The threat screen's four lines, "counter/threshold".
std::vector<std::string> threat_lines();
// The threat panel's text for a kind ("资源", "高级资源", "珍贵资源", "部队"), empty for another.
std::string threat_panel_text(const std::string& type);

}  // namespace fief
