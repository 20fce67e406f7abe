// The run's templates of the eight bounty-enemy kinds; a bounty names one by field.
#pragma once

#include "core/record/record.h"

namespace fief {

struct MoneyRewardCount : Record {
    // Each template is made from the module registry; a kind not registered stays null.
    MoneyRewardCount();

    ModulePtr mRENo1;  // 哥布林
    ModulePtr mRENo2;  // 骷髅兵
    ModulePtr mRENo3;  // 小树精
    ModulePtr mRENo4;  // 鹰身女妖
    ModulePtr mRENo5;  // 暗影刺客
    ModulePtr mRENo6;  // 吸血鬼
    ModulePtr mRENo7;  // 亡灵法师
    ModulePtr mRENo8;  // 巨龙

    // The template named by a bounty's task_object_one, or null.
    ModulePtr find(const std::string& field_name) const;

    std::string class_name() const override { return "MoneyRewardCount"; }
    void visit_fields(FieldVisitor& v) override;
};
using MoneyRewardCountPtr = std::shared_ptr<MoneyRewardCount>;

}  // namespace fief
