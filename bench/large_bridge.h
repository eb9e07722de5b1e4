#pragma once
// The synthetic bridge the benchmarks share: 1 km of main girder in 3000
// members of 1/3 m (20 kN/m, I = 0.5 m4) with one stiffener panel each, 100
// blocks of 10 m in one group,
// piers every 50 m from 1 km behind the launching point to 1 km ahead of it,
// a carriage under the rear end with a counterweight, launched automatically
// over 1 km in steps of 1.7 m with a stop over every pier: about 600 steps of
// about 3000 elements. Each stage is made once and kept.
#include <optional>
#include <string>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane::bench {

// Answers nothing and shows nothing; keeps the last message for a failure.
struct QuietUi : Ui {
  std::string lastMessage;
  void message(std::string_view text, std::string_view, Icon) override { lastMessage = text; }
  Answer ask(std::string_view, std::string_view, Icon, Buttons, Answer d) override { return d; }
  std::optional<std::string> openFile(Filter, std::string_view) override { return {}; }
  std::optional<std::string> saveFile(Filter, std::string_view, std::string_view) override {
    return {};
  }
  void status(std::string_view) override {}
  void busy(bool) override {}
  void progress(std::string_view) override {}
};

// The input alone.
const DataSet& Input();
// With its launching steps.
const DataSet& WithSteps();
// With the section forces and tip heights of every step.
const DataSet& WithForces();
// With the force envelopes and the overturning check with deformation.
const DataSet& WithEnvelopes();
// With results of the section check before reinforcement (one panel a
// main-girder member; every 97th case fails).
const DataSet& WithSectionResults();

}  // namespace girvane::bench
