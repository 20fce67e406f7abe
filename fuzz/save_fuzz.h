// One fuzz input for the save readers. The first byte picks the file (even: the
// run save, odd: the meta save), the rest is its text. A reader may refuse the
// text, but must not crash, and what it accepts must write back to a text that
// reads again to the same records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game/services.h"
#include "core/ports/recording_shell.h"
#include "core/save/json_fields.h"
#include "core/save/save_game_manager.h"
#include "core/save/save_records.h"

namespace fief::fuzz {

struct SaveFuzzWorld {
    SaveFuzzWorld(const std::filesystem::path& data, const std::filesystem::path& user)
        : services({shell, clock, ads, store}, {data, user, 1}) {
        services.error_log.echo = false;
    }
    RecordingShell shell;
    ManualClock clock;
    NoAdService ads;
    RecordingStoreService store;
    Services services;
};

// The same envelope the game writes around a save's records.
inline std::string rewrap(const char* format, OrderedJson data) {
    OrderedJson doc = OrderedJson::object();
    doc["format"] = format;
    doc["version"] = 1;
    doc["data"] = std::move(data);
    return doc.dump();
}

// Empty when the input was handled soundly, else what went wrong.
inline std::string run_save_input(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    const bool run = data[0] % 2 == 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string why;
    if (run) {
        SavedGame saved;
        if (parse_run_save(text, saved, why) != SaveReadStatus::ok) return {};
        const OrderedJson once = to_json(saved, true);
        SavedGame again;
        if (parse_run_save(rewrap(SaveGameManager::run_format, once), again, why) != SaveReadStatus::ok)
            return "an accepted run save does not read back: " + why;
        if (to_json(again, true) != once) return "a run save changes when written again";
    } else {
        GameSaveData meta;
        if (parse_meta_save(text, meta, why) != SaveReadStatus::ok) return {};
        const OrderedJson once = to_json(meta, true);
        GameSaveData again;
        if (parse_meta_save(rewrap(SaveGameManager::meta_format, once), again, why) != SaveReadStatus::ok)
            return "an accepted meta save does not read back: " + why;
        if (to_json(again, true) != once) return "a meta save changes when written again";
    }
    return {};
}

}  // namespace fief::fuzz
