#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

// A pile of the play screen as an area of the window. Besides the pointer gestures the screen
// handles, it offers named actions to assistive tools ("draw" on the deck pile), each running
// the same flow as the gesture it stands for.
class PileArea : public QWidget {
  Q_OBJECT

 public:
  struct Action {
    QString name;         // the action's name for tools, never translated
    QString description;  // what it does, in the player's language
    std::function<void()> run;
  };

  explicit PileArea(const QString& object_name, QWidget* parent);

  void set_actions(QList<Action> actions) { actions_ = std::move(actions); }
  const QList<Action>& actions() const { return actions_; }
  // None for a name the pile does not offer.
  const Action* find_action(const QString& name) const;

 protected:
  // The focus ring is a widget of its own laid over the pile, so focus changes nothing painted
  // here; the default handlers would repaint the pile and everything on it (the first tap on a
  // pile took focus and cost its flip's first frame double).
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QList<Action> actions_;
};
