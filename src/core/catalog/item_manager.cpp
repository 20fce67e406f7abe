/*
 * Builds the catalogues of a data folder, or takes them from a process-wide cache. The constructor
 * takes a snapshot of the json/ files and looks for an entry with the same folder and contents. On
 * a hit it copies the lists, repeats the stored error lines and rebuilds the upgrades; on a miss
 * it runs the loaders and stores the result with the snapshot and the new error lines. The JSON
 * helpers at the end serve the loaders: an unusable file gives an error line and no rows, not an
 * exception.
 */
#include "core/catalog/item_manager.h"

#include <algorithm>
#include <atomic>
#include <compare>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/context/context.h"

namespace fief {

namespace {

// The files of a data folder's json/ as read: a cached catalogue is reused only
// while they are byte for byte the same (a timestamp can miss a quick rewrite).
struct FolderFile {
    std::string name;
    bool regular = false;
    std::string content;
    // Gives both the order for sorting, by name first, and the equality used to compare snapshots.
    friend auto operator<=>(const FolderFile&, const FolderFile&) = default;
};
struct FolderFiles {
    std::vector<FolderFile> files;
    friend bool operator==(const FolderFiles&, const FolderFiles&) = default;
};

// Does not descend into subfolders. A json/ folder that cannot be opened gives an empty snapshot,
// since the error code form does not throw.
FolderFiles read_folder(const std::filesystem::path& dir) {
    FolderFiles out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir / "json", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) {
            out.files.push_back({it->path().filename().string(), false, {}});
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::string text;
        char block[16384];
        // The last block is usually short and sets the fail state, so gcount() keeps its bytes: a
        // file of 20000 bytes is read as 16384, then 3616.
        while (in.read(block, sizeof block) || in.gcount() > 0)
            text.append(block, static_cast<std::size_t>(in.gcount()));
        out.files.push_back({it->path().filename().string(), true, std::move(text)});
    }
    // Directory order is unspecified; without sorting, two snapshots of the same files could
    // compare unequal.
    std::sort(out.files.begin(), out.files.end());
    return out;
}

struct CachedCatalogue {
    std::filesystem::path dir;
    FolderFiles files;
    std::shared_ptr<const ItemManager> items;
    std::vector<std::string> errors;  // what the load wrote into the log, in order
};

// The process-wide memo of loaded folders. It only ever holds finished, immutable
// catalogues; a handful of folders covers the tests that load broken copies.
class CatalogueCache {
  public:
    // The entry of `dir` read from these files; with no files given, the entry of `dir`.
    std::shared_ptr<const CachedCatalogue> find(const std::filesystem::path& dir, const FolderFiles* files) {
        std::lock_guard lock(mutex_);
        for (const auto& e : entries_)
            if (e->dir == dir && (!files || e->files == *files)) return e;
        return nullptr;
    }
    void put(std::shared_ptr<const CachedCatalogue> entry) {
        std::lock_guard lock(mutex_);
        // Keeps at most one entry per folder, so a changed folder replaces its old snapshot.
        std::erase_if(entries_, [&](const auto& e) { return e->dir == entry->dir; });
        // Drops the entry stored longest ago, however recently it was used. A caller still holding
        // it keeps it alive through its shared_ptr.
        if (entries_.size() >= max_entries) entries_.erase(entries_.begin());
        entries_.push_back(std::move(entry));
    }

  private:
    static constexpr std::size_t max_entries = 8;
    std::mutex mutex_;
    std::vector<std::shared_ptr<const CachedCatalogue>> entries_;
};

CatalogueCache& catalogue_cache() {
    static CatalogueCache cache;
    return cache;
}

std::atomic<bool> folders_fixed{false};

}  // namespace

void ItemManager::set_folders_fixed(bool fixed) {
    folders_fixed = fixed;
}

ItemManager::ItemManager(std::filesystem::path dir) : data_dir(std::move(dir)) {
    // Read once, so that both uses below agree even if another thread switches the flag in
    // between; otherwise an entry could be stored with an empty snapshot.
    const bool fixed = folders_fixed;
    FolderFiles files = fixed ? FolderFiles{} : read_folder(data_dir);
    ErrorLog& log = ctx().error_log;
    if (auto hit = catalogue_cache().find(data_dir, fixed ? nullptr : &files)) {
        *this = *hit->items;
        for (const auto& line : hit->errors) log.error(line);
        // The intensify screen marks owned upgrades on the records: each context keeps its own.
        load_all_intensify_compilations_arr();
        return;
    }
    // The lookup skipped the read, but the entry still needs the contents for comparison once the
    // flag is off.
    if (fixed) files = read_folder(data_dir);
    const std::size_t before = log.lines.size();
    load_all();
    auto entry = std::make_shared<CachedCatalogue>();
    entry->dir = data_dir;
    entry->files = std::move(files);
    // Stores just the lines added by this load; the check keeps the start iterator in range should
    // the log have become shorter.
    if (log.lines.size() >= before)
        entry->errors.assign(log.lines.begin() + static_cast<std::ptrdiff_t>(before), log.lines.end());
    auto shared = std::make_shared<ItemManager>(*this);
    // Upgrades are per context, so the cached copy holds none and a hit has to rebuild them.
    shared->intensify_compilations_arr.clear();
    shared->intensify_dic.clear();
    entry->items = std::move(shared);
    catalogue_cache().put(std::move(entry));
}

// This order is also the order of the error lines that a cache hit repeats.
void ItemManager::load_all() {
    load_difficulty_arr();
    load_all_task_data();
    load_construction_arr();
    load_knowledge_arr();
    load_all_intensify_compilations_arr();
    load_enemy_arr();
    load_battles_arr();
    load_all_spectacle_data();
    load_all_shop_data();
    load_all_money_reward_data();
}

std::optional<nlohmann::json> ItemManager::load_json_file(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        ctx().error_log.error("文件路径错误");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which is not an object, so the
    // next check catches it along with a top-level array.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        ctx().error_log.error("文件读写错误");
        return std::nullopt;
    }
    return parsed;
}

std::vector<nlohmann::json> ItemManager::load_rows(const std::string& file_name) {
    std::vector<nlohmann::json> rows;
    // The file names are UTF-8 literals with Chinese characters; u8path keeps them from being read
    // in the platform's narrow encoding.
    auto doc = load_json_file(data_dir / "json" / std::filesystem::u8path(file_name));
    if (!doc) return rows;
    auto it = doc->find("data");
    if (it == doc->end() || !it->is_array()) {
        ctx().error_log.error("文件读写错误");
        return rows;
    }
    // Entries that are not objects are dropped without an error line, so callers can look up keys
    // on every row they get.
    for (const auto& row : *it)
        if (row.is_object()) rows.push_back(row);
    return rows;
}

}  // namespace fief
