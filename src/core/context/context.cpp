#include "core/context/context.h"

#include <cassert>

#include "core/context/game.h"

namespace fief {

namespace {
// One context per thread: the simulator plays runs on several threads at once.
thread_local Services* g_current = nullptr;
}  // namespace

Services::Installer::Installer(Services* s) : self(s), previous(g_current) {
    g_current = s;
}
Services::Installer::~Installer() {
    if (g_current == self) g_current = previous;
}

Services& ctx() {
    assert(g_current && "no services context");
    return *g_current;
}

Services* services_if_any() {
    return g_current;
}

GameMainData* current_run() {
    return g_current ? g_current->game.game_main_data.get() : nullptr;
}

}  // namespace fief
