// The audio buses and players: "Master", "SFX" and "BGM" as linear gains over
// a decibel mixer, the button sound with its delay, music and named effects.
// With audio off no audio object is ever made (servers, CI and tests). Nothing
// touches the audio backend until open(): the app calls it once the first frame
// is on screen, as finding the device can take longer than the whole start. The music
// player exists only while there is an output device and the music is audible:
// a decoder that plays into nothing costs CPU on an idle screen.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QSoundEffect;
class QMediaPlayer;
class QAudioOutput;
class QMediaDevices;

namespace fief::app {

class MusicManager : public QObject {
    Q_OBJECT
  public:
    enum Bus { MASTER = 0, SFX = 1, BGM = 2 };
    static constexpr std::array<const char*, 3> kBusNames{"Master", "SFX", "BGM"};
    // Index of a bus by name; -1 for an unknown name.
    static int bus_index(const std::string& name);

    MusicManager(std::filesystem::path sounds_dir, bool enabled, int button_delay_ms);
    ~MusicManager() override;

    // Makes the effects and starts the music if there is a device; until then every
    // sound is silently skipped and volumes are only kept. Once; nothing with audio off.
    void open();
    bool opened() const { return opened_; }

    double get_volume(int bus) const;
    void set_volume(int bus, double linear);
    // The mixer's own unit, as the buses keep it.
    double get_volume_db(int bus) const;

    void switch_BGM(const QString& url);
    // Plays the button sound; `done` runs when the button delay has elapsed (at once with no delay).
    void play_button_down(std::function<void()> done);
    void play_sfx(const std::string& name);

    bool enabled() const { return enabled_; }
    // True while the music pipeline (player and its output) exists.
    bool music_running() const { return music_ != nullptr; }
    int button_delay_ms() const { return button_delay_ms_; }

  signals:
    void volume_changed(int bus);

  private:
    void apply_gains();
    void make_effects();
    // Makes or drops the music player as the device, the gain and the track allow.
    void update_music();
    std::filesystem::path dir_;
    bool enabled_;
    bool opened_ = false;
    int button_delay_ms_;
    std::array<double, 3> db_{};
    std::unique_ptr<QSoundEffect> button_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> sfx_;
    std::unique_ptr<QMediaDevices> devices_;
    QString bgm_url_;
    std::unique_ptr<QAudioOutput> music_out_;
    std::unique_ptr<QMediaPlayer> music_;
};

// Linear gain to decibels and back; silence is -80 dB.
double linear_to_db(double linear);
double db_to_linear(double db);

}  // namespace fief::app
