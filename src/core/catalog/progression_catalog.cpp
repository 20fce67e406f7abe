// Catalogues of knowledge options (code rows) and wonders (奇观表.json).
#include "core/catalog/item_manager.h"
#include "core/context/context.h"

namespace fief {

// Ids run from 2 to 14 without a gap, so an option's index is its id minus 2. The amounts are
// separate from those of the upgrade packs, even under the same buff name: 资源上限 is 25 here, but 20
// and 10 in the basic pack.
void ItemManager::load_knowledge_arr() {
    knowledge_arr = {
        create_knowledge_options(2, "经验获取效率", 5, true),
        create_knowledge_options(3, "士兵战力", 3, true),
        create_knowledge_options(4, "生命上限", 20, false),
        create_knowledge_options(5, "伐木场资源", 1, false),
        create_knowledge_options(6, "采石场资源", 1, false),
        create_knowledge_options(7, "农田资源", 1, false),
        create_knowledge_options(8, "知识增幅", 1, false),
        create_knowledge_options(9, "战力成长", 2, false),
        create_knowledge_options(10, "资源上限", 25, false),
        create_knowledge_options(11, "生命回复", 1, false),
        create_knowledge_options(12, "金属概率", 1, true),
        create_knowledge_options(13, "订单经验", 10, true),
        create_knowledge_options(14, "战力恢复", 8, false),
    };
}

namespace {

// Returns false for a missing or non-numeric member and leaves out untouched. Reals are accepted
// and cut toward zero, so 3.9 becomes 3 and -3.9 becomes -3.
bool read_int(const nlohmann::json& row, const char* key, std::int64_t& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return false;
    // Integers are taken directly, because a detour through double would lose digits above 2^53.
    if (it->is_number_integer()) {
        out = it->get<std::int64_t>();
        return true;
    }
    // The limits below lie just inside the 64-bit range, and the negated test also refuses NaN.
    double d = it->get<double>();
    // A real that does not fit an integer would be undefined to convert.
    if (!(d > -9.0e18 && d < 9.0e18)) return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

// An empty string counts as present.
bool read_text(const nlohmann::json& row, const char* key, std::string& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

void ItemManager::load_all_spectacle_data() {
    for (const auto& row : load_rows("奇观表.json")) {
        auto s = std::make_shared<Spectacle>();
        // The chain stops at the first unusable member, so the record may be half filled; it is
        // dropped below and never reaches the dictionary.
        bool ok = read_int(row, "id", s->id) && read_text(row, "spectacle_name", s->spectacle_name) &&
                  read_text(row, "spectacle_desc", s->spectacle_desc) &&
                  read_int(row, "needed_source_num", s->needed_source_num) &&
                  read_text(row, "buff_name", s->buff_name) && read_int(row, "buff_num", s->buff_num);
        if (!ok) {
            // A row without its keys would be a wonder nobody can finish or name: leave it out.
            ctx().error_log.error(
                "奇观表.json: row without id, spectacle_name, spectacle_desc, needed_source_num, "
                "buff_name or buff_num skipped");
            continue;
        }
        // When two rows share an id, the later one replaces the earlier without an error line.
        spectacle_id_dic[s->id] = s;
    }
}

}  // namespace fief
