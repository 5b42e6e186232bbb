/*
 * Builds the tick buttons for one question and keeps the list of chosen options in step with them.
 * The constructor and setOptions store the kind, count and options, then rebuild makes the buttons
 * from those members. Each button's signal goes to toggled, which updates the chosen list and
 * hands it to the callback.
 */
#include "pages/common/livestream/mainscreen/poll/question_option.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

QuestionOption::QuestionOption(const QString& kind, qint64 noOfOptions, const QList<QString>& options,
                               std::function<void(QList<QString>)> onChange, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_noOfOptions(noOfOptions), m_options(options), m_onChange(std::move(onChange)),
      m_layout(new QVBoxLayout(this)), m_notice(new QLabel(this)) {
    setObjectName(QStringLiteral("questionOption"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_notice->setObjectName(QStringLiteral("questionOptionNotice"));
    m_notice->setWordWrap(true);
    m_layout->addWidget(m_notice);
    rebuild();
}

void QuestionOption::setOptions(const QString& kind, qint64 noOfOptions, const QList<QString>& options) {
    // Equal input must return here: a rebuild would drop the ticks already made.
    if (kind == m_kind && noOfOptions == m_noOfOptions && options == m_options)
        return;
    m_kind = kind;
    m_noOfOptions = noOfOptions;
    m_options = options;
    rebuild();
}

QString QuestionOption::notice() const {
    // isHidden reads the label's own flag, which rebuild sets on every path, so the answer is
    // right even before the parent window is shown.
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void QuestionOption::rebuild() {
    // Deleting a button also takes it out of the layout and the group. The list is cleared
    // straight after so that no dangling pointers remain.
    for (auto* button : m_buttons)
        delete button;
    m_buttons.clear();
    delete m_group;
    m_group = nullptr;
    m_chosen.clear();

    const bool letters = m_kind == QStringLiteral("poll") || m_kind == QStringLiteral("mcq");
    const bool tf = m_kind == QStringLiteral("tf");
    if (!letters && !tf) {
        m_notice->setText(QStringLiteral("Invalid question type"));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->show();
        return;
    }
    if (letters && m_noOfOptions > 10) {
        m_notice->setText(QStringLiteral("Options should we less then 10"));
        m_notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_notice->show();
        return;
    }
    m_notice->hide();

    QList<QString> shown;
    if (tf) {
        shown = {QStringLiteral("true"), QStringLiteral("false")};
    } else {
        // With 4 asked and 2 offered, 2 are shown; a negative count gives 0, which keeps first()
        // within its range.
        const qsizetype count = std::clamp<qint64>(m_noOfOptions, 0, m_options.size());
        shown = m_options.first(count);
    }
    const bool several = m_kind == QStringLiteral("poll");
    // Check boxes get no group, so they tick independently of each other.
    if (!several) {
        m_group = new QButtonGroup(this);
        m_group->setExclusive(true);
    }
    for (const QString& option : shown) {
        QAbstractButton* button = several ? static_cast<QAbstractButton*>(new QCheckBox(option, this))
                                          : static_cast<QAbstractButton*>(new QRadioButton(option, this));
        button->setObjectName(QStringLiteral("questionOptionButton"));
        button->setAccessibleName(option);
        button->setCursor(Qt::PointingHandCursor);
        if (m_group)
            m_group->addButton(button);
        // The option is captured by value because `shown` is gone once rebuild returns.
        connect(button, &QAbstractButton::toggled, this, [this, option](bool on) { toggled(option, on); });
        m_layout->addWidget(button);
        m_buttons.push_back(button);
    }
}

void QuestionOption::toggled(const QString& option, bool on) {
    // Ticking C, then A, gives [C, A]; unticking C leaves [A].
    if (m_kind == QStringLiteral("poll")) {
        if (on)
            m_chosen.push_back(option);
        else
            m_chosen.removeAll(option);
    } else {
        // A radio button that loses its check is followed by the one that gains it: only the gain counts.
        if (!on)
            return;
        m_chosen = {option};
    }
    if (m_onChange)
        m_onChange(m_chosen);
}
