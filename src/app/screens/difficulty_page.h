// The difficulty screen: one level at a time between two arrows; releasing
// the pointer on an unlocked level starts the run.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace fief {
struct DifficultyBuff;
}

namespace fief::app {

class App;

// The item of one level: coloured name, lock, fastest clear, modifier lines.
class DifficultyItem : public QWidget {
    Q_OBJECT
  public:
    DifficultyItem(App& app, std::shared_ptr<DifficultyBuff> record, QWidget* parent);
    const std::shared_ptr<DifficultyBuff>& record() const { return record_; }
    QLabel* name_label() const { return name_; }
    QLabel* desc_label() const { return desc_; }
    QLabel* fastest_label() const { return fastest_; }
    QWidget* lock_panel() const { return lock_; }
    bool locked() const { return locked_; }

  protected:
    // Taking the press makes the release come back here, wherever it lands.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    App& app_;
    std::shared_ptr<DifficultyBuff> record_;
    QLabel* name_;
    QLabel* fastest_;
    QLabel* desc_;
    QWidget* lock_;
    bool locked_ = false;
};

class DifficultyPage : public QWidget {
    Q_OBJECT
  public:
    DifficultyPage(App& app, QWidget* parent);
    DifficultyItem* item() const { return item_; }
    QPushButton* left_arrow() const { return left_; }
    QPushButton* right_arrow() const { return right_; }
    QPushButton* back_button() const { return back_; }
    void step(int direction);

  private:
    void show_level(std::int64_t level);
    App& app_;
    QWidget* holder_;
    DifficultyItem* item_ = nullptr;
    QPushButton* left_;
    QPushButton* right_;
    QPushButton* back_;
};

}  // namespace fief::app
