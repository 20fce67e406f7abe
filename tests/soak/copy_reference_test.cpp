// The field-by-field copy for every module kind: the same fields, values,
// statuses and map order as the original, and a separate object. (The JSON
// round trip it replaces sorts the keys of maps such as the buff dictionary.)
#include "core/fixture.h"
#include "core/save/field_copy.h"
#include "core/save/json_fields.h"
#include "core/turn/waves.h"

namespace fief::test {
namespace {

OrderedJson without_id(OrderedJson j) {
    j.erase("id");
    return j;
}

TEST(FieldCopy, MatchesTheOriginalForEveryKind) {
    World w;
    w.new_run();
    int copied = 0;
    for (const auto& name : module_registry().names()) {
        SCOPED_TRACE(name);
        for (std::int64_t level : {1, 3}) {
            ModulePtr m = w.make(name, level);
            ASSERT_TRUE(m);
            m->remark = "改过";
            m->buff["士兵战力"] += 7.25;
            if (CountMap* st = m->statuses()) (*st)["毒素"] = 2;
            ModulePtr fresh = module_registry().make(name);
            if (!copy_plain_fields(*m, *fresh)) continue;  // kinds with nested records take the JSON path
            ++copied;
            const OrderedJson by_json = without_id(JsonWriter().module(m));
            EXPECT_EQ(without_id(JsonWriter().module(fresh)), by_json);
            EXPECT_NE(fresh.get(), m.get());
            fresh->buff["士兵战力"] = -1;
            EXPECT_EQ(m->buff.get("士兵战力"), by_json["buff"]["士兵战力"].get<double>());
            EXPECT_EQ(without_id(JsonWriter().module(copy_module(m))), by_json);
        }
    }
    EXPECT_GT(copied, 0);
}

TEST(FieldCopy, RefusesRecordsOfAnotherClass) {
    World w;
    ModulePtr a = w.make("PNo1", 1), b = w.make("PNo5", 1);
    EXPECT_FALSE(copy_plain_fields(*a, *b));
    EXPECT_FALSE(copy_plain_fields(*a, *a));
}

}  // namespace
}  // namespace fief::test
