// What a run in play gathers for its history entry: its id, the day it began and
// one sample of the territory per bout. It travels in the run save with the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/record/record.h"

namespace fief {

// The territory at the end of one bout.
struct BoutSample : Record {
    std::int64_t bout = 0;
    std::int64_t hp = 0;
    std::int64_t cereal = 0;
    std::int64_t wood = 0;
    std::int64_t stone = 0;
    std::int64_t knowledge = 0;
    std::int64_t gold = 0;
    // The highest combat power among the soldiers on the board.
    std::int64_t soldier = 0;
    // The life of every enemy on the board, added up.
    std::int64_t enemy = 0;
    // The strength budget of the next wave.
    double threat = 0;

    std::string class_name() const override { return "BoutSample"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("bout", bout);
        v.field("hp", hp);
        v.field("cereal", cereal);
        v.field("wood", wood);
        v.field("stone", stone);
        v.field("knowledge", knowledge);
        v.field("gold", gold);
        v.field("soldier", soldier);
        v.field("enemy", enemy);
        v.field("threat", threat);
    }
};

struct RunLog : Record {
    std::string id;
    std::string started;
    std::vector<std::shared_ptr<BoutSample>> samples;
    // Set once the run has its entry in the history, so that leaving it afterwards adds none.
    bool recorded = false;

    std::string class_name() const override { return "RunLog"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("started", started);
        visit_record(v, "samples", samples);
        v.field("recorded", recorded);
    }
};

}  // namespace fief
