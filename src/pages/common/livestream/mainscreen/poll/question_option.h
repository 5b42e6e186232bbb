#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QVBoxLayout;

// The option chooser of the poll popup and of the answer box: check boxes for a "poll" (several answers,
// reported in ticking order), radio buttons for an "mcq" (one answer) and "true"/"false" radio buttons for
// a "tf". It shows as many options as the smaller of `noOfOptions` and the offered list; above 10 options it
// shows a notice instead. Every change passes the whole chosen list to `onChange`.
class QuestionOption final : public QWidget {
    Q_OBJECT
public:
    QuestionOption(const QString& kind, qint64 noOfOptions, const QList<QString>& options,
                   std::function<void(QList<QString>)> onChange, QWidget* parent = nullptr);

    // Shows the chooser for other options; when anything differs, every option is unticked again and the
    // chosen list starts empty (nothing is reported until the next tick).
    void setOptions(const QString& kind, qint64 noOfOptions, const QList<QString>& options);

    QList<QString> chosen() const { return m_chosen; }
    QList<QAbstractButton*> buttons() const { return m_buttons; }
    // The notice shown instead of options ("" while options are shown).
    QString notice() const;

private:
    void rebuild();
    void toggled(const QString& option, bool on);

    QString m_kind;
    qint64 m_noOfOptions = 0;
    QList<QString> m_options;
    std::function<void(QList<QString>)> m_onChange;
    QList<QString> m_chosen;
    QVBoxLayout* m_layout;
    QLabel* m_notice;
    QButtonGroup* m_group = nullptr;
    QList<QAbstractButton*> m_buttons;
};
