// The basic producers (farmland, lumber yard, quarry) and their fine variants.
#pragma once

#include "core/modules/module.h"

namespace fief {

// Cell tint of the production family.
inline constexpr Color production_tint{0.498, 1.0, 0.831, 1.0, true};
inline constexpr Color fine_production_tint{0.656, 0.778, 0.899, 1.0, true};

class PNo1 : public Module {
public:
    FIEF_MODULE_CLASS(PNo1)
    PNo1();
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

class PNo5 : public Module {
public:
    FIEF_MODULE_CLASS(PNo5)
    PNo5();
    void next_bout() override;
    void click(const CellPtr&) override {}
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

class PNo6 : public Module {
public:
    FIEF_MODULE_CLASS(PNo6)
    PNo6();
    void next_bout() override;
    void click(const CellPtr&) override {}
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

class APNo1 : public Module {
public:
    FIEF_MODULE_CLASS(APNo1)
    APNo1();
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

class APNo5 : public Module {
public:
    FIEF_MODULE_CLASS(APNo5)
    APNo5();
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

class APNo6 : public Module {
public:
    FIEF_MODULE_CLASS(APNo6)
    APNo6();
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    std::int64_t output() const;
};

// Stone output a with the metal chance: a to bout_stone, and on a hit a to metal at once.
void produce_stone(std::int64_t a);

}  // namespace fief
