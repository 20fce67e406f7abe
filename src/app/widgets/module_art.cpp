#include "app/widgets/module_art.h"

#include <array>
#include <utility>

namespace fief::app {

namespace {
// First match wins: more specific words come before the general ones.
constexpr std::array<std::pair<const char*, const char*>, 62> kPictures{{
    {"农田", "🌾"},       {"伐木", "🪓"},     {"采石", "⛏️"},
    {"木料", "🪵"},    {"石头加工", "🧱"}, {"仓库", "🏚️"},
    {"医馆", "🏥"},       {"学堂", "📖"},        {"学院", "🎓"},
    {"美食", "🍜"},       {"勘探", "🧭"},     {"铁匠", "⚒️"},
    {"军营", "⛺"},       {"训练", "🥋"},     {"领主", "🏰"},
    {"商会", "🏦"},       {"研究", "🔬"},        {"冒险", "🗺️"},
    {"工坊", "🛠️"}, {"投石", "☄️"},   {"床弩", "🏹"},
    {"奇观", "🗿"},       {"图书", "📚"},        {"猎", "🦌"},
    {"牧", "🐄"},         {"渔", "🎣"},          {"矿", "💎"},
    {"兵工", "💣"},       {"城墙", "🧱"},     {"塔", "🗼"},
    {"钱袋", "💰"},       {"宝箱", "🧰"},     {"金币", "🪙"},
    {"粮", "🍞"},         {"肉", "🍖"},          {"木", "🪵"},
    {"石", "🪨"},      {"知识", "📜"},        {"金属", "🔩"},
    {"宝石", "💎"},       {"药", "🧪"},       {"剑", "🗡️"},
    {"盾", "🛡️"},   {"弓", "🏹"},       {"枪", "🔫"},
    {"骑", "🐎"},         {"法师", "🧙"},     {"牧师", "⛪"},
    {"刺客", "🥷"},    {"佣兵", "💂"},        {"民兵", "👨‍🌾"},
    {"士兵", "💂"},       {"狼", "🐺"},          {"熊", "🐻"},
    {"野猪", "🐗"},       {"强盗", "🦹"},     {"山贼", "🦹"},
    {"叛军", "🔥"},       {"龙", "🐉"},          {"骷髅", "💀"},
    {"巨人", "🗿"},       {"魔", "😈"},
}};
}  // namespace

QString module_picture(const Module& m) {
    for (const auto& [word, pic] : kPictures)
        if (m.name.find(word) != std::string::npos) return QString::fromUtf8(pic);
    const std::string& t = m.type;
    if (t == "建筑") return "🏠";
    if (t == "部队") return "⚔️";
    if (t == "敌人") return "👹";
    if (t == "资源") return "📦";
    if (t == "杂物") return "🎒";
    if (t == "装备") return "🗡️";
    if (t == "战斗器械") return "🏹";
    if (t == "珍贵资源") return "💰";
    if (m.is_enemy()) return "👹";
    if (m.is_soldier()) return "⚔️";
    return "❔";
}

QColor family_tint(const Module& m) {
    const std::string& t = m.type;
    if (m.is_enemy() || t == "敌人") return QColor(0x7a, 0x22, 0x22);
    if (m.is_soldier() || t == "部队") return QColor(0x24, 0x4a, 0x7c);
    if (t == "建筑") return QColor(0x3e, 0x5e, 0x2c);
    if (t == "资源") return QColor(0x6b, 0x55, 0x2a);
    if (t == "装备" || t == "战斗器械" || m.is_equipment()) return QColor(0x4f, 0x4f, 0x5e);
    if (t == "珍贵资源") return QColor(0x8a, 0x6d, 0x12);
    if (t == "杂物") return QColor(0x5a, 0x3d, 0x62);
    return QColor(0x44, 0x44, 0x44);
}

QString status_glyph(const std::string& icon) {
    static const std::array<std::pair<const char*, const char*>, 11> glyphs{{
        {"BLUE_DUN", "🛡️"},
        {"YINXIN", "👻"},
        {"SHANSHUO", "✨"},
        {"YELLO_DUN", "🔰"},
        {"CHIBANG_WITER", "🕊️"},
        {"THREAT", "♻️"},
        {"FENG", "🌪️"},
        {"WEIXIE", "☠️"},
        {"WAIJIAO", "🩸"},
        {"KILL", "⛓️"},
        {"SUODING", "🎯"},
    }};
    for (const auto& [name, g] : glyphs)
        if (icon == name) return QString::fromUtf8(g);
    return {};
}

}  // namespace fief::app
