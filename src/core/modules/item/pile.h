// A pile of things: each click hands out its first module next to the pile.
#pragma once

#include "core/modules/module.h"

namespace fief {

class Pile : public Module {
public:
    FIEF_MODULE_CLASS(Pile)
    Pile();
    void click(const CellPtr& cell) override;
    std::string get_desc() override;
    void visit_fields(FieldVisitor& v) override;

    ModuleList data_arr;
};

}  // namespace fief
