/*
 * Runs a student's answer box for a poll: choose, submit, then see the correct answer. The timing
 * is kept in the store; this widget starts and stops the countdown there and reads back the
 * remaining time, the elapsed time and whether the result is showing. reset loads a poll, the
 * first showEvent or a later setPoll starts its clock, and submit passes on the choice. render
 * decides from the countdown and m_submitted which parts are visible.
 */
#include "pages/common/livestream/mainscreen/poll/live_question_answer.h"

#include "pages/common/livestream/mainscreen/poll/poll_options.h"
#include "pages/common/livestream/mainscreen/poll/question_option.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "socket/mainsocket/live_class_session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Starting from array() makes an empty list come out as [] and not as null. The JSON library works
// with UTF-8 in std::string, which toStdString() provides.
nlohmann::ordered_json textList(const QList<QString>& texts) {
    auto list = nlohmann::ordered_json::array();
    for (const QString& text : texts)
        list.push_back(text.toStdString());
    return list;
}

} // namespace

LiveQuestionAnswer::LiveQuestionAnswer(AppStore& store, const PollDataModel& poll, QWidget* parent)
    : QFrame(parent), m_store(&store) {
    setObjectName(QStringLiteral("LiveQuestionAnswer"));
    setAccessibleName(QStringLiteral("Poll"));
    setFixedSize(300, 300);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("liveQuestionHeading"));
    m_seconds = new QLabel(this);
    m_seconds->setObjectName(QStringLiteral("liveQuestionSeconds"));
    m_seconds->setAccessibleName(QStringLiteral("Seconds left"));
    auto* header = new QHBoxLayout;
    header->addWidget(m_heading, 1);
    header->addWidget(m_seconds);

    m_submittedNote = new QLabel(QStringLiteral("Answer will display after poll ends."), this);
    m_submittedNote->setObjectName(QStringLiteral("liveQuestionSubmitted"));
    m_submittedNote->setWordWrap(true);
    m_answer = new QLabel(this);
    m_answer->setObjectName(QStringLiteral("liveQuestionAnswerText"));
    m_answer->setWordWrap(true);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("liveQuestionOptions"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_answerArea = scroll;
    m_submit = new QPushButton(QStringLiteral("Submit"), this);
    m_submit->setObjectName(QStringLiteral("liveQuestionSubmit"));
    m_submit->setAccessibleName(QStringLiteral("Submit"));
    m_submit->setCursor(Qt::PointingHandCursor);
    connect(m_submit, &QPushButton::clicked, this, &LiveQuestionAnswer::submit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(m_submittedNote);
    layout->addWidget(m_answer);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_submit);
    layout->addStretch(0);

    // Comes after all the widgets are made, because reset fills the scroll area, sets the answer
    // text and calls render.
    reset(poll);

    store.select(this, [](const AppState& state) { return state.chatWidgetAppState.studentPollCountdown; },
                 [this](const StudentPollCountdown&) { render(); });
}

// The countdown is kept in the store, not in this widget, so it is stopped explicitly when the box
// goes away.
LiveQuestionAnswer::~LiveQuestionAnswer() {
    if (m_store)
        stopStudentPollCountdown(*m_store);
}

// Without a store this gives a default value, so callers need no test of their own.
StudentPollCountdown LiveQuestionAnswer::countdown() const {
    return m_store ? m_store->state().chatWidgetAppState.studentPollCountdown : StudentPollCountdown{};
}

// A box already shown will not start the clock from showEvent again, so it is started here. Before
// the first showing only the poll is loaded, and its time does not run yet.
void LiveQuestionAnswer::setPoll(const PollDataModel& poll) {
    reset(poll);
    if (m_shown)
        startCountdown();
}

void LiveQuestionAnswer::reset(const PollDataModel& poll) {
    m_poll = poll;
    if (m_store)
        setStudentPollCountdown(*m_store, poll.time);
    m_submitted = false;
    m_options = ::offeredOptions(poll.type, poll.noOfOptions);
    // A choice left from the previous poll would let submit pass before anything is picked in the
    // new one.
    m_chosen.clear();

    // m_answerArea was set to the QScrollArea made in the constructor, which the static_cast
    // relies on.
    auto* scroll = static_cast<QScrollArea*>(m_answerArea);
    // The callback receives the chosen options as a list, which replaces m_chosen outright and is
    // not merged into it.
    m_chooser = new QuestionOption(poll.type, poll.noOfOptions, m_options,
                                   [this](QList<QString> chosen) { m_chosen = std::move(chosen); });
    scroll->setWidget(m_chooser); // deletes the previous poll's chooser
    m_answer->setText(poll.correctAnswers.join(QStringLiteral(",")));
    render();
}

void LiveQuestionAnswer::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps a box that was hidden
    // in between from restarting its countdown.
    if (m_shown)
        return;
    m_shown = true;
    startCountdown();
}

void LiveQuestionAnswer::startCountdown() {
    if (m_store)
        startStudentPollCountdown(*m_store);
}

void LiveQuestionAnswer::submit() {
    // Nothing is sent for an empty choice, after an earlier submission, or once the result is
    // showing.
    if (m_chosen.isEmpty() || m_submitted || isShowingResult())
        return;
    nlohmann::ordered_json answer;
    answer["answers"] = textList(m_chosen);
    answer["noOfOptions"] = m_poll.noOfOptions;
    answer["type"] = m_poll.type.toStdString();
    answer["questionId"] = m_poll.questionId.toStdString();
    // The seconds since the box appeared; extensions of the time do not shorten them.
    answer["responseTimeInSeconds"] = countdown().elapsed;
    if (auto* session = liveClassSession(this))
        session->sendAnswerHandler(answer);
    // Set before render, which then hides the options and the button and shows the note until the
    // result appears.
    m_submitted = true;
    render();
}

void LiveQuestionAnswer::render() {
    const StudentPollCountdown shown = countdown();
    if (shown.showingResult) {
        m_heading->setText(QStringLiteral("Correct answer is"));
        m_seconds->setText(QString::number(shown.remaining) + QStringLiteral(" s"));
    } else {
        m_heading->setText(m_poll.type == QStringLiteral("tf") ? QStringLiteral("True/False") : m_poll.type);
        // The remaining time includes the result phase at the end, so that part is taken off while
        // answering: with 25 left and a result phase of, say, 5, the label reads "20 s". The lower
        // bound keeps it from going negative.
        m_seconds->setText(QString::number(std::max<qint64>(shown.remaining - studentPollResultSeconds, 0)) +
                           QStringLiteral(" s"));
    }
    // The result comes first: it shows the answer whether or not the student submitted. Before
    // that, a submitted box shows the note, and otherwise the options and the button are visible.
    m_answer->setVisible(shown.showingResult);
    m_submittedNote->setVisible(!shown.showingResult && m_submitted);
    const bool answering = !shown.showingResult && !m_submitted;
    m_answerArea->setVisible(answering);
    m_submit->setVisible(answering);
}
