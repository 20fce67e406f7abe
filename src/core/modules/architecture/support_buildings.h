// The support buildings: they act only through the buff dictionary of their
// level. One base reads each kind's row of figures, so a kind is a few lines.
#pragma once

#include <array>
#include <cstddef>

#include "core/modules/module.h"
#include "core/rules/tables.h"
#include "core/run/intensify_level.h"

namespace fief {

inline constexpr Color support_tint{1.0, 1.0, 1.0, 1.0, true};

struct SupportBuff {
    const char* key;
    LevelTable values;
};

struct SupportKind {
    enum class Cost { by_level, fixed_10 };
    // What fills the description's %s: the buff values, the level, or the level and "%".
    enum class Desc { buff_values, level, level_percent };

    const char* name;
    std::int64_t IntensifyLevel::*cap;  // null: a fixed cap of 5
    Cost cost;
    std::array<SupportBuff, 2> buffs;
    std::size_t buff_count;
    std::size_t initial_keys;  // keys in the dictionary before the first level change
    const char* desc_format;
    Desc desc;
};

class SupportBuilding : public Module {
public:
    explicit SupportBuilding(const SupportKind& kind);
    void update_level() override;
    std::string get_desc() override;

private:
    void write_buff(std::int64_t at_level, std::size_t keys);
    const SupportKind& kind_;
};

namespace support_kinds {
extern const SupportKind ano1, ano2, adano2, ano3, ano4, ano5, ano6, ano7, ano8, ano9, ano10, ano11, ano12;
}

#define FIEF_SUPPORT_KIND(Name, kind)                          \
    class Name : public SupportBuilding {                      \
    public:                                                    \
        FIEF_MODULE_CLASS(Name)                                \
        Name() : SupportBuilding(support_kinds::kind) {}       \
    };

FIEF_SUPPORT_KIND(ANo1, ano1)
FIEF_SUPPORT_KIND(ANo2, ano2)
FIEF_SUPPORT_KIND(ADANo2, adano2)
FIEF_SUPPORT_KIND(ANo3, ano3)
FIEF_SUPPORT_KIND(ANo4, ano4)
FIEF_SUPPORT_KIND(ANo5, ano5)
FIEF_SUPPORT_KIND(ANo6, ano6)
FIEF_SUPPORT_KIND(ANo7, ano7)
FIEF_SUPPORT_KIND(ANo8, ano8)
FIEF_SUPPORT_KIND(ANo9, ano9)
FIEF_SUPPORT_KIND(ANo10, ano10)
FIEF_SUPPORT_KIND(ANo11, ano11)
FIEF_SUPPORT_KIND(ANo12, ano12)

#undef FIEF_SUPPORT_KIND

}  // namespace fief
