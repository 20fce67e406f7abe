// The screens outside a run: the splash, the home menu, the end and win
// screens, the settings screen and the achievements view.
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/overlays.h"
#include "core/util/signal.h"

class QLabel;
class QPushButton;
class QSlider;
class QGraphicsOpacityEffect;

namespace fief {
class EndController;
struct DifficultyBuff;
}  // namespace fief

namespace fief::app {

class App;

class StartPage : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kFadeDelayMs = 700;
    static constexpr std::int64_t kFadeMs = 1800;
    static constexpr int kSwitchMs = 2700;

    StartPage(App& app, QWidget* parent);
    // The first timer: the content starts to fade out.
    void start_fade();
    // The second timer: the home screen replaces the splash.
    void go_home();
    double opacity() const;

  private:
    App& app_;
    QWidget* content_;
    QGraphicsOpacityEffect* effect_;
    std::int64_t fade_start_ = 0;
};

class HomePage : public QWidget {
    Q_OBJECT
  public:
    HomePage(App& app, QWidget* parent);
    QPushButton* start_button() const { return start_; }
    QPushButton* upgrade_button() const { return upgrade_; }
    QPushButton* settings_button() const { return settings_; }
    QPushButton* achievements_button() const { return achievements_; }
    QPushButton* exit_button() const { return exit_; }
    QWidget* menu() const { return menu_; }
    QWidget* login_panel() const { return login_; }
    void refresh();

  protected:
    void showEvent(QShowEvent*) override;

  private:
    void on_start();
    void on_login_result(bool ok);
    void on_compliance_result(bool ok);
    App& app_;
    QWidget* menu_;
    QWidget* login_;
    QLabel* gems_;
    QPushButton* start_;
    QPushButton* upgrade_;
    QPushButton* settings_;
    QPushButton* achievements_;
    QPushButton* exit_;
    LifeToken token_;
};

class EndPage : public QWidget {
    Q_OBJECT
  public:
    EndPage(App& app, QWidget* parent);
    QLabel* headline() const { return headline_; }
    QPushButton* back_button() const { return back_; }
    QPushButton* video_button() const { return video_; }

  private:
    void refresh();
    App& app_;
    std::shared_ptr<EndController> controller_;
    QLabel* headline_;
    QPushButton* back_;
    QPushButton* video_;
    LifeToken token_;
};

class WinPage : public QWidget {
    Q_OBJECT
  public:
    WinPage(App& app, QWidget* parent);
    QLabel* summary() const { return summary_; }
    QPushButton* back_button() const { return back_; }

  private:
    App& app_;
    QLabel* summary_;
    QPushButton* back_;
};

class SettingPage : public DimLayer {
    Q_OBJECT
  public:
    SettingPage(App& app, QWidget* parent);
    QSlider* music_slider() const { return music_; }
    QSlider* effects_slider() const { return sfx_; }
    QPushButton* home_button() const { return home_; }

  protected:
    void mousePressEvent(QMouseEvent*) override;

  private:
    App& app_;
    QWidget* panel_;
    QSlider* music_;
    QSlider* sfx_;
    QPushButton* home_;
};

// A horizontal slider bound to one audio bus; each change sets the bus and writes the settings file.
QSlider* make_volume_slider(App& app, const std::string& bus, QWidget* parent);

using DifficultyLevels = std::map<std::int64_t, std::shared_ptr<DifficultyBuff>>;
// What the achievements view calls an achievement and a best-clear board.
std::string achievement_title(const std::string& id, const DifficultyLevels& levels);
std::string leaderboard_title(const std::string& id, const DifficultyLevels& levels);

class AchievementsPage : public DimLayer {
    Q_OBJECT
  public:
    AchievementsPage(App& app, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent*) override;
};

}  // namespace fief::app
