// The production buildings beyond the basic producers: woods and mine, the
// training ground, the processing plants, school and academy, the horse farm,
// the martial hall, and the gunpowder and steel works.
#pragma once

#include "core/modules/module.h"
#include "core/rules/tables.h"
#include "core/run/game_main_data.h"

namespace fief {

// Per-level figures of the family (levels above 9 read the last entry).
namespace production_tables {
inline constexpr LevelTable processing_input{5, 10, 18, 33, 60, 110, 200, 370, 700};
inline constexpr LevelTable processing_output{1, 2, 4, 8, 16, 32, 64, 128, 256};
inline constexpr LevelTable school_knowledge{1, 2, 3, 5, 8, 13, 21, 34, 55};
inline constexpr LevelTable academy_knowledge{4, 7, 11, 18, 29, 47, 76, 123, 199};
inline constexpr LevelTable recruit_food{10, 19, 36, 68, 128, 240, 455, 870, 1690};
inline constexpr LevelTable martial_exp{10, 20, 30, 50, 80, 130, 210, 340, 550};
inline constexpr LevelTable gunpowder_fine_wood{1, 2, 4, 7, 12, 23, 45, 88, 172};
inline constexpr LevelTable gunpowder_fine_stone{4, 7, 13, 25, 48, 92, 175, 348, 690};
inline constexpr LevelTable steel_fine_wood{4, 7, 13, 25, 48, 93, 180, 350, 680};
inline constexpr LevelTable steel_metal{6, 11, 20, 37, 70, 135, 260, 510, 1000};
}  // namespace production_tables

// Woods and mine: a click spends stamina (or a free use) for a resource token,
// twenty times, then the building is gone.
class TokenSource : public Module {
public:
    TokenSource(const char* shown, const char* token_class, const char* token_word);
    void click(const CellPtr& cell) override;
    std::string get_desc() override;

private:
    const char* token_class_;
    const char* token_word_;
};

class PNo2 : public TokenSource {
public:
    FIEF_MODULE_CLASS(PNo2)
    PNo2() : TokenSource("树林", "FNo2", "木头") {}
};

class PNo3 : public TokenSource {
public:
    FIEF_MODULE_CLASS(PNo3)
    PNo3() : TokenSource("矿山", "FNo3", "石头") {}
};

// Training ground: a click spends food for a recruit of the ground's level.
class PNo4 : public Module {
public:
    FIEF_MODULE_CLASS(PNo4)
    PNo4();
    void click(const CellPtr& cell) override;
    void update_level() override;
    std::string get_desc() override;
};

// A processing plant turns an input store into a finer output, both through the
// bout's accumulators; the test reads the store as it stood before the bout.
class ProcessingPlant : public Module {
public:
    using StoreGetter = std::int64_t (GameMainData::*)() const;
    using Accumulator = std::int64_t GameMainData::*;
    ProcessingPlant(const char* shown, std::int64_t IntensifyLevel::*cap, StoreGetter input_store,
                    Accumulator input_bout, Accumulator output_bout, const char* desc_format);
    void next_bout() override;
    std::string get_desc() override;

private:
    StoreGetter input_store_;
    Accumulator input_bout_;
    Accumulator output_bout_;
    const char* desc_format_;
};

class PNo7 : public ProcessingPlant {
public:
    FIEF_MODULE_CLASS(PNo7)
    PNo7();
};

// The stone works has the empty type: it is no "建筑" for the institute or for level-draining enemies.
class PNo8 : public ProcessingPlant {
public:
    FIEF_MODULE_CLASS(PNo8)
    PNo8();
};

class PNo11 : public ProcessingPlant {
public:
    FIEF_MODULE_CLASS(PNo11)
    PNo11();
};

class PNo9 : public Module {
public:
    FIEF_MODULE_CLASS(PNo9)
    PNo9();
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

class PNo10 : public Module {
public:
    FIEF_MODULE_CLASS(PNo10)
    PNo10();
    void next_bout() override;
    std::string get_desc() override;
    std::int64_t output() const;
};

// Horse farm: food each bout, a horse every third fed bout.
class PNo12 : public Module {
public:
    FIEF_MODULE_CLASS(PNo12)
    PNo12();
    void next_bout() override;
    std::string get_desc() override;

    // Not saved: a loaded run starts the countdown again.
    std::int64_t cd = 3;
    std::int64_t max_cd = 3;
};

// Martial hall: gathers martial experience; a click recruits an apprentice, and
// an apprentice dropped on the hall absorbs its experience.
class PNo13 : public Module {
public:
    FIEF_MODULE_CLASS(PNo13)
    PNo13();
    void next_bout() override;
    void click(const CellPtr& cell) override;
    bool compound(const ModulePtr& dragged) override;
    void compound_harvest() override {}
    std::string get_desc() override;
    void visit_fields(FieldVisitor& v) override;

    std::int64_t martial_arts_exp = 0;
};

class PNo14 : public Module {
public:
    FIEF_MODULE_CLASS(PNo14)
    PNo14();
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

class PNo15 : public Module {
public:
    FIEF_MODULE_CLASS(PNo15)
    PNo15();
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

}  // namespace fief
