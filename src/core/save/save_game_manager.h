// The three files in the per-user data folder: the run save, the meta save and
// the settings file, and the two ways of leaving a run for the home screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fief {

class BackgroundWriter;
enum class OldVersion : unsigned char;

class GameMainData;
struct GameSaveData;
struct SavedGame;

// The three audio bus volumes, linear 0..1, as the settings file keeps them.
struct AudioVolumes {
    double master = 0.5;
    double sfx = 1;
    double bgm = 1;
};

// The player's own settings beside the volumes: the first-run guide seen, the UI scale.
struct PlayerPrefs {
    bool guide_done = false;
    double ui_scale = 1;  // 0.75..2, the window's text and controls
    std::int64_t hints_shown = 0;  // the bits of the once-only hints already given
    bool colour_safe = false;      // the colour-blind-safe palette for modules and statuses
    static constexpr double min_scale = 0.75;
    static constexpr double max_scale = 2;
};

// How reading a save file went.
enum class SaveReadStatus { ok, missing, damaged, newer_version };

// The three files, for reporting how writing them went.
enum class SaveFile { run, meta, settings };

// Parse a save file's text (format name, version, records) into `out`; `why`
// explains anything but ok. These touch neither the game nor the disk.
SaveReadStatus parse_run_save(const std::string& text, SavedGame& out, std::string& why);
// The text of a run save holding `saved` (appended to `out`), as parse_run_save reads it.
void write_run_save_text(SavedGame& saved, std::string& out);
SaveReadStatus parse_meta_save(const std::string& text, GameSaveData& out, std::string& why);
// Range checks on a run record read from a save: board size, cell keys, levels,
// stores, life, and what no real run holds (a finished run, a module queued twice).
bool validate_run(GameMainData& run, std::string& why);
// A run whose life is spent, or that was settled by its end: it is neither saved nor resumed.
bool run_has_ended(const GameMainData& run);

class SaveGameManager {
public:
    explicit SaveGameManager(std::filesystem::path user_dir);
    ~SaveGameManager();

    static constexpr const char* run_format = "fiefdom-run";
    static constexpr const char* meta_format = "fiefdom-meta";
    static constexpr int run_version = 1;
    static constexpr int meta_version = 1;

    std::filesystem::path user_dir;
    std::filesystem::path run_save_path() const { return user_dir / "savegame"; }
    std::filesystem::path meta_save_path() const { return user_dir / "saveGamData"; }
    std::filesystem::path meta_backup_path() const { return user_dir / "saveGamData.bak"; }
    std::filesystem::path config_path() const { return user_dir / "config.ini"; }

    // Writes the run save: the whole current run record. A run that has ended is not
    // written (false, and not counted as a failed write).
    bool save_game();
    // Writes a run save with an empty list (the file stays), and waits until it is on
    // disk. With autosave off, a folder that holds no run save is left without one.
    bool del_game_file();
    // True when the run save holds a run that loads.
    bool hava_save_game();
    // Restores the saved run on the main screen; "无可用存档" when there is none.
    bool load_game();
    // Writes the meta save from the four meta values of Game, keeping the previous file as the backup.
    bool save_game_data();
    // Reads the meta save at start-up (falling back to its backup) and merges the wonder catalogue into it.
    void init_gmae();

    // The settings file: section "audio", keys "Master", "SFX", "BGM".
    AudioVolumes audio;
    // Section "player", keys "GuideDone" (0 or 1), "UiScale", "HintsShown" and "ColourSafe" (0 or 1).
    PlayerPrefs prefs;
    bool save_config();
    void load_config();

    // Leaving a run for the home screen: emptying the run save, or keeping it.
    void game_re_statr();
    void game_re_statr_two();

    // The saved run, read and checked without touching the game; null (and why) when there is none.
    std::shared_ptr<GameMainData> read_run_save(std::string* why = nullptr,
                                                std::string* random_state = nullptr);

    // False after the meta save was refused for its version: writing would destroy it.
    bool meta_writable() const { return !meta_refused_; }

    // Every write of the three files ends here. A failure is told to the player once
    // ("存档失败" and the reason) and again only after a later write of that file
    // succeeded; every later save point tries again. Call on the game thread.
    void report_write(SaveFile file, bool ok, const std::string& why = {});
    // Writes that failed since start-up, and the reason of the latest one: a caller
    // compares the count before and after what it did.
    std::uint64_t failed_writes() const { return failed_writes_; }
    const std::string& last_write_error() const { return last_write_error_; }

    // The run save goes to disk on a worker thread from now on (the app turns this on;
    // the driver and the tests keep writing in place). Reads wait for pending writes.
    void set_background_writes(bool on);
    // The save at the start of every bout; the simulator turns it off, as it never resumes a run.
    bool autosave = true;
    // The meta save on disk. Off, the game's own meta values are the only copy and
    // save_game_data() writes nothing; the simulator turns it off, as its runs and
    // campaigns live in one process and are thrown away.
    bool write_meta = true;
    // Waits until every run save handed to the worker is on disk, and reports how it went.
    void flush_run_saves();
    // Hands the worker's finished writes to report_write; the worker itself may not touch
    // the game. Call on the game thread (the app does whenever its event loop goes idle).
    void report_background_writes();

private:
    bool write_run(SavedGame& saved, OldVersion old);
    struct WriteOutcome {
        bool ok;
        std::string why;
    };
    std::mutex outcomes_mutex_;
    std::vector<WriteOutcome> outcomes_;  // written by the worker, read on the game thread
    std::unique_ptr<BackgroundWriter> writer_;
    // Moves a file that could not be read to a free name beside it; the new name, or empty.
    std::filesystem::path keep_aside(const std::filesystem::path& file, const char* why);

    bool meta_refused_ = false;
    std::string meta_refused_why_;
    bool failing_[3] = {false, false, false};
    std::uint64_t failed_writes_ = 0;
    std::string last_write_error_;
    // The run save could not be read: it is kept aside before anything overwrites it.
    bool run_save_unread_ = false;
    std::size_t last_run_save_size_ = 0;  // the text of the last run save, to reserve the next
    // The buffer of the run saves written in place, kept for the next: a late run's text
    // is about 100 KB, and a fresh buffer each press costs the allocator and the caches.
    std::string run_text_;
};

}  // namespace fief
