// The top bar: the run's stores, bout, life, level and experience, each change
// shown briefly beside its value.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/util/signal.h"

class QLabel;
class QGraphicsOpacityEffect;

namespace fief {
class GameMainData;
}

namespace fief::app {

class App;

class GameTop : public QWidget {
    Q_OBJECT
  public:
    static constexpr std::int64_t kFadeInMs = 500;
    static constexpr std::int64_t kFadeOutMs = 300;

    GameTop(App& app, QWidget* parent);

    // Binds to the current run record and fills every label.
    void load_data();

    // One shown value: its label, and the change label beside it if it has one.
    struct Entry {
        QLabel* value = nullptr;
        QLabel* change = nullptr;
        QGraphicsOpacityEffect* effect = nullptr;
        std::function<QString()> text;
        std::int64_t fade_start = 0;
        bool fading = false;
    };
    const Entry* entry(const std::string& key) const;
    QLabel* level_label() const { return level_; }
    QLabel* exp_label() const { return exp_; }
    QLabel* cap_label() const { return cap_; }
    QLabel* difficulty_label() const { return difficulty_; }
    // The store under a tap or long press: its name and amount, since touch screens have no hover.
    QWidget* store_cell(const std::string& key) const;
    QString store_caption(const std::string& key) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    Entry& add_entry(const std::string& key, const QString& icon, QWidget* row);
    void on_change(const std::string& key, std::int64_t change);
    void on_life_change(std::int64_t change);
    void fade(Entry& e);
    bool fade_step(Entry& e, std::int64_t now);
    void update_exp(bool full_width);

    App& app_;
    std::shared_ptr<GameMainData> run_;
    std::optional<LifeToken> bind_token_;
    LifeToken token_;
    std::map<std::string, Entry> entries_;
    struct StoreCell {
        QWidget* cell;
        QString name;
    };
    std::map<std::string, StoreCell> store_cells_;
    QLabel* level_ = nullptr;
    QLabel* exp_ = nullptr;
    QLabel* cap_ = nullptr;
    QLabel* difficulty_ = nullptr;
};

}  // namespace fief::app
