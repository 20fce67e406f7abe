// The shops of a run: the goods of the data file, a shop's offer and refresh
// state, and the item templates that item goods are copied from.
#pragma once

#include <vector>

#include "core/record/record.h"

namespace fief {

// One goods. Catalogue rows are shared; an offer holds deep copies carrying the current price.
struct ShopData : Record {
    std::int64_t item_no = 0;
    // 0: both shops, 1: gold shop only, 2: bounty shop only.
    std::int64_t shop_no = 0;
    std::string data_name;
    // 1: the name is shown in gold.
    std::int64_t rarity = 0;
    std::int64_t price = 0;
    // 1: buff goods; any other value: item goods.
    std::int64_t type = 1;
    std::string buff_name;
    double buff_num = 0;
    bool only_one = false;
    // Purchases of this offered copy: 0 or 1.
    std::int64_t buy_num = 0;
    std::string prop_object;
    std::int64_t min_difficulty = 0;

    bool is_buff_goods() const { return type == 1; }

    std::string class_name() const override { return "ShopData"; }
    void visit_fields(FieldVisitor& v) override;
};
using ShopDataPtr = std::shared_ptr<ShopData>;

struct Shop : Record {
    // 1: gold shop, 2: bounty shop.
    std::int64_t no = 0;
    std::int64_t manual_refresh_count = 0;
    // What this shop can offer, in catalogue order.
    std::vector<ShopDataPtr> shop_data_list;
    // The goods on offer now.
    std::vector<ShopDataPtr> now_shop_data_list;

    std::string class_name() const override { return "Shop"; }
    void visit_fields(FieldVisitor& v) override;
};
using ShopPtr = std::shared_ptr<Shop>;

// One template module of each item kind that shops sell, looked up by field name.
struct Prop {
    ModulePtr mNo12;
    ModulePtr mNo13;
    ModulePtr mNo14;
    ModulePtr mNo15;
    ModulePtr pRNo3;

    // The template named by a goods' prop_object, or null for an unknown name.
    ModulePtr find(const std::string& field_name) const;
    // True for one of the five field names above.
    static bool is_known_name(const std::string& field_name);
    // Makes each template from the module registry; kinds not registered stay null.
    void fill();
};

}  // namespace fief
