// Resource tokens: a click turns the token into its store.
#pragma once

#include "core/modules/module.h"
#include "core/run/game_main_data.h"

namespace fief {

inline constexpr Color resource_tint{0.498, 1.0, 0.0, 1.0, true};

// Holds all the behaviour of a token; a subclass supplies only its name, the adder of its store
// and its text.
class ResourceToken : public Module {
public:
    using StoreAdder = void (GameMainData::*)(std::int64_t);
    // desc_format must take one figure, the amount for the current level.
    ResourceToken(const char* shown, StoreAdder store, const char* desc_format);
    void click(const CellPtr& cell) override;
    void update_level() override;
    std::string get_desc() override;

private:
    // A member function of GameMainData, not bound to any run: click applies it to whichever run
    // is current then.
    StoreAdder store_;
    const char* desc_format_;
};

class FNo1 : public ResourceToken {
public:
    FIEF_MODULE_CLASS(FNo1)
    FNo1() : ResourceToken("小麦", &GameMainData::add_cereal, "点击获得 %s 粮食") {}
};

class FNo2 : public ResourceToken {
public:
    FIEF_MODULE_CLASS(FNo2)
    FNo2() : ResourceToken("木头", &GameMainData::add_wood, "点击获得 %s 木头") {}
};

class FNo3 : public ResourceToken {
public:
    FIEF_MODULE_CLASS(FNo3)
    FNo3() : ResourceToken("石头", &GameMainData::add_stone, "点击获得 %s 石头") {}
};

}  // namespace fief
