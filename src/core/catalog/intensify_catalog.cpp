// The three expansion packs of permanent upgrades.
#include <array>

#include "core/catalog/item_manager.h"

namespace fief {

namespace {

// Plain data for one upgrade, turned into an Intensify record by make_intensify. Ids have gaps
// (1031, 1032 and 1040 are absent), so a row is found by id, not by position. The array size is
// written out by hand: a row removed without lowering the 66 would leave a zeroed row at the end,
// whose null buff_name cannot be made into a std::string.
struct Row {
    std::int64_t id;
    const char* buff_name;
    std::int64_t buff_num;
    bool rate;
    bool big_prize;
};

// The basic pack; the sword-and-magic pack repeats it with ids raised by 2000.
constexpr std::array<Row, 66> basic_rows{{
    {1001, "资源等级上限", 1, false, true},   {1002, "士兵等级上限", 1, false, true},
    {1003, "订单数量", 1, false, true},       {1004, "扩张次数", 1, false, true},
    {1005, "悬赏数量", 1, false, true},       {1006, "经验获取效率", 5, true, false},
    {1007, "士兵战力", 3, true, false},       {1008, "生命上限", 20, false, false},
    {1009, "伐木场资源", 1, false, false},    {1010, "采石场资源", 1, false, false},
    {1011, "农田资源", 1, false, false},      {1012, "知识增幅", 1, false, false},
    {1013, "资源上限", 20, false, false},     {1014, "生命回复", 1, false, false},
    {1015, "金属概率", 1, true, false},       {1016, "订单经验", 10, true, false},
    {1017, "开局知识", 20, false, false},     {1018, "伐木场等级上限", 1, false, false},
    {1019, "采石场等级上限", 1, false, false}, {1020, "木料加工厂等级上限", 1, false, false},
    {1021, "石头加工厂等级上限", 1, false, false}, {1022, "知识产出", 1, false, false},
    {1023, "仓库等级上限", 1, false, false},  {1024, "金属产出", 1, false, false},
    {1025, "医馆等级上限", 1, false, false},  {1026, "学堂等级上限", 1, false, false},
    {1027, "美食街等级上限", 1, false, false}, {1028, "学院等级上限", 1, false, false},
    {1029, "订单经验", 10, false, false},     {1030, "勘探协会等级上限", 1, false, false},
    {1033, "开局金币", 15, false, false},     {1034, "开局金币", 15, false, false},
    {1035, "铁匠铺等级上限", 1, false, false}, {1036, "军营等级上限", 1, false, false},
    {1037, "农田等级上限", 1, false, false},  {1038, "训练所等级上限", 1, false, false},
    {1039, "领主府等级上限", 1, false, false}, {1041, "经验获取效率", 5, true, false},
    {1042, "士兵战力", 3, true, false},       {1043, "生命上限", 20, false, false},
    {1044, "伐木场资源", 1, false, false},    {1045, "采石场资源", 1, false, false},
    {1046, "农田资源", 1, false, false},      {1047, "知识增幅", 1, false, false},
    {1048, "资源上限", 10, false, false},     {1049, "生命回复", 2, false, false},
    {1050, "金属概率", 1, true, false},       {1051, "订单经验", 10, true, false},
    {1052, "开局知识", 20, false, false},     {1053, "开局知识", 20, false, false},
    {1054, "战力恢复", 6, false, false},      {1055, "开局食物", 20, false, false},
    {1056, "开局木头", 20, false, false},     {1057, "开局石头", 20, false, false},
    {1058, "开局食物", 20, false, false},     {1059, "开局木头", 20, false, false},
    {1060, "开局石头", 20, false, false},     {1061, "战力恢复", 6, false, false},
    {1062, "政令解锁", 1, false, false},      {1063, "战力成长", 2, false, false},
    {1064, "战力成长", 2, false, false},      {1065, "投石机等级上限", 1, false, false},
    {1066, "床弩等级上限", 1, false, false},  {1067, "工坊等级上限", 1, false, false},
    {1068, "知识产出", 1, false, false},      {1069, "金属产出", 1, false, false},
}};

// Wonder ids 1..17, in order.
constexpr std::array<const char*, 17> wonder_names{
    "空中花园", "大金字塔", "巨像", "兵马俑", "古罗马斗兽场", "大浴场", "桑科雷大学", "大津巴布韦", "博尔戈尔山",
    "西印度交易所", "威尼斯军械库", "紫禁城", "鲁尔山谷", "大图书馆", "潘塔纳尔湿地", "泰姬陵", "金门大桥",
};

// Makes a new record on each call, so two packs built from the same row never share one. Without a
// desc argument the description stays empty, as it does for the rows taken from basic_rows.
IntensifyPtr make_intensify(std::int64_t id, std::int64_t pack, std::string buff_name, std::int64_t amount, bool rate,
                            bool big_prize, std::string desc = {}) {
    auto i = std::make_shared<Intensify>();
    i->id = id;
    i->expansion_id = pack;
    i->buff_name = std::move(buff_name);
    i->buff_num = amount;
    i->rate_flag = rate;
    i->big_prize_flag = big_prize;
    i->desc = std::move(desc);
    return i;
}

// Returns a pack with no upgrades yet; the caller fills intensify_arr, and must give the upgrades
// the same pack id as expansion_id.
IntensifyCompilationsPtr make_pack(std::int64_t id, const char* name, std::int64_t price) {
    auto p = std::make_shared<IntensifyCompilations>();
    p->id = id;
    p->expansion_name = name;
    p->extract_price = price;
    return p;
}

}  // namespace

// Builds new records every time, which the ItemManager constructor relies on when it reuses a
// cached catalogue: marks made on one context's upgrades then stay out of another's. The id ranges
// 1001..1069, 2001..2017 and 3001..3069 must not overlap, because intensify_dic holds the upgrades
// of all three packs.
void ItemManager::load_all_intensify_compilations_arr() {
    intensify_compilations_arr.clear();
    intensify_dic.clear();

    auto basic = make_pack(1, "基础扩充包", 10);
    for (const Row& r : basic_rows)
        basic->intensify_arr.push_back(make_intensify(r.id, 1, r.buff_name, r.buff_num, r.rate, r.big_prize));

    auto ages = make_pack(2, "文明岁月扩充包", 50);
    // All wonder upgrades carry the same buff_name, so buff_num is what tells them apart: it holds
    // the wonder id, not an amount. Index 0 gives n = 1, id 2001 and 空中花园; index 16 gives n = 17,
    // id 2017 and 金门大桥. Reordering wonder_names would therefore change which wonder an id stands
    // for.
    for (std::size_t i = 0; i < wonder_names.size(); ++i) {
        auto n = static_cast<std::int64_t>(i) + 1;
        ages->intensify_arr.push_back(
            make_intensify(2000 + n, 2, "奇观", n, false, true, std::string("奇观：") + wonder_names[i]));
    }

    auto magic = make_pack(3, "剑与魔法扩充包", 30);
    // Row 1001 becomes 3001 and row 1069 becomes 3069. A change to basic_rows reaches both packs.
    for (const Row& r : basic_rows)
        magic->intensify_arr.push_back(make_intensify(r.id + 2000, 3, r.buff_name, r.buff_num, r.rate, r.big_prize));

    for (auto& pack : {basic, ages, magic}) {
        // The dictionary and the pack point to the same record, so a change made through one is
        // seen through the other.
        for (const auto& i : pack->intensify_arr) intensify_dic[i->id] = i;
        intensify_compilations_arr.push_back(pack);
    }
}

}  // namespace fief
