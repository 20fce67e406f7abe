/*
 * Keeps three bus levels in decibels and plays each sound at the master gain times its own bus
 * gain. Levels and the track can be set before open(), which builds the effects and pushes the
 * stored levels out. From then on level changes, device changes and track changes all end in
 * update_music(), the one place that creates the music player.
 */
#include "app/audio/music_manager.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace fief::app {

double linear_to_db(double linear) {
    // Written as a negated test so that NaN also counts as silence. A gain of 0.5 gives about
    // -6.02 dB, and anything above 1 is capped at 0 dB.
    if (!(linear > 0.0001)) return -80.0;
    return std::max(-80.0, 20.0 * std::log10(std::min(linear, 1.0)));
}

double db_to_linear(double db) {
    // The floor maps to exactly 0, not to the 0.0001 the formula would give, so update_music() can
    // test for silence with `> 0`.
    if (db <= -80.0) return 0.0;
    return std::clamp(std::pow(10.0, db / 20.0), 0.0, 1.0);
}

int MusicManager::bus_index(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kBusNames[static_cast<std::size_t>(i)]) return i;
    return -1;
}

MusicManager::MusicManager(std::filesystem::path sounds_dir, bool enabled, int button_delay_ms)
    : dir_(std::move(sounds_dir)), enabled_(enabled), button_delay_ms_(button_delay_ms) {
    // In Bus order: master at half gain, SFX and BGM at full.
    db_ = {linear_to_db(0.5), 0.0, 0.0};
}

void MusicManager::open() {
    if (!enabled_ || opened_) return;
    opened_ = true;
    devices_ = std::make_unique<QMediaDevices>();
    // A device that appears late gets its effects and music here; when the last one goes,
    // update_music() drops the player.
    connect(devices_.get(), &QMediaDevices::audioOutputsChanged, this, [this] {
        make_effects();
        apply_gains();
    });
    make_effects();
    apply_gains();
}

void MusicManager::make_effects() {
    // Without a device the effects would only complain: they are made when one appears.
    if (button_ || QMediaDevices::audioOutputs().isEmpty()) return;
    auto effect = [this](const char* file) {
        auto e = std::make_unique<QSoundEffect>();
        e->setSource(QUrl::fromLocalFile(QString::fromStdString((dir_ / file).string())));
        return e;
    };
    button_ = effect("button.wav");
    for (const char* name : {"merge", "fight", "hurt", "coin"})
        sfx_[name] = effect((std::string(name) + ".wav").c_str());
}

MusicManager::~MusicManager() {
    // The player goes before its output.
    music_.reset();
    music_out_.reset();
}

void MusicManager::update_music() {
    const bool wanted = opened_ && !bgm_url_.isEmpty() && get_volume(MASTER) * get_volume(BGM) > 0 &&
                        !QMediaDevices::audioOutputs().isEmpty();
    if (!wanted) {
        music_.reset();
        music_out_.reset();
        return;
    }
    // A running player is left alone, so a volume change doesn't restart the track. After silence
    // the player is a new one and the track begins again.
    if (music_) return;
    music_out_ = std::make_unique<QAudioOutput>();
    music_out_->setVolume(static_cast<float>(get_volume(MASTER) * get_volume(BGM)));
    music_ = std::make_unique<QMediaPlayer>();
    music_->setAudioOutput(music_out_.get());
    music_->setLoops(QMediaPlayer::Infinite);
    music_->setSource(QUrl(bgm_url_));
    music_->play();
}

double MusicManager::get_volume(int bus) const {
    if (bus < 0 || bus > 2) return 0;
    return db_to_linear(db_[static_cast<std::size_t>(bus)]);
}

double MusicManager::get_volume_db(int bus) const {
    return bus < 0 || bus > 2 ? -80.0 : db_[static_cast<std::size_t>(bus)];
}

void MusicManager::set_volume(int bus, double linear) {
    if (bus < 0 || bus > 2) return;
    db_[static_cast<std::size_t>(bus)] = linear_to_db(std::clamp(linear, 0.0, 1.0));
    apply_gains();
    // Emitted before open() too, and also when the level is unchanged.
    Q_EMIT volume_changed(bus);
}

void MusicManager::apply_gains() {
    if (!opened_) return;
    const float sfx = static_cast<float>(get_volume(MASTER) * get_volume(SFX));
    if (button_) button_->setVolume(sfx);
    for (auto& [_, e] : sfx_) e->setVolume(sfx);
    if (music_out_) music_out_->setVolume(static_cast<float>(get_volume(MASTER) * get_volume(BGM)));
    update_music();
}

void MusicManager::switch_BGM(const QString& url) {
    if (!enabled_) return;
    // Kept even while closed or muted, so update_music() can start this track later. An empty url
    // makes it drop the player.
    bgm_url_ = url;
    if (!opened_) return;
    if (music_) {
        music_->setSource(QUrl(url));
        music_->play();
    }
    update_music();
}

void MusicManager::play_button_down(std::function<void()> done) {
    if (button_) button_->play();
    if (button_delay_ms_ <= 0) {
        if (done) done();
        return;
    }
    // Bound to this object: if the manager is destroyed during the delay, `done` never runs.
    QTimer::singleShot(button_delay_ms_, this, [done = std::move(done)] {
        if (done) done();
    });
}

void MusicManager::play_sfx(const std::string& name) {
    if (!opened_) return;
    auto it = sfx_.find(name);
    if (it != sfx_.end()) it->second->play();
}

}  // namespace fief::app
