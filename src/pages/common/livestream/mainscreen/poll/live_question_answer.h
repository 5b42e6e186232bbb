#pragma once

#include "pages/common/livestream/models/live_class_socket_models.h"
#include "store/app_state.h"

#include <QFrame>
#include <QPointer>

class QLabel;
class QPushButton;
class QuestionOption;

// The student's answer box for a poll (300 × 300): the options and "Submit" while the time runs, then the
// correct answer for five seconds; then the poll is emptied from the store, which removes the box. Its
// countdown is the store's (studentPollCountdown), started when the box is first shown; an extension from
// the teacher adds its seconds.
class LiveQuestionAnswer final : public QFrame {
    Q_OBJECT
public:
    LiveQuestionAnswer(AppStore& store, const PollDataModel& poll, QWidget* parent = nullptr);
    ~LiveQuestionAnswer() override;

    // Starts afresh for another poll: its options, nothing chosen or submitted, a full countdown.
    void setPoll(const PollDataModel& poll);
    PollDataModel poll() const { return m_poll; }

    // Seconds left: those to answer plus the five of the result.
    qint64 remaining() const { return countdown().remaining; }
    bool isRunning() const { return countdown().running; }
    bool isSubmitted() const { return m_submitted; }
    bool isShowingResult() const { return countdown().showingResult; }
    QList<QString> offeredOptions() const { return m_options; }

    QLabel* headingLabel() const { return m_heading; }
    QLabel* secondsLabel() const { return m_seconds; }
    QLabel* submittedLabel() const { return m_submittedNote; }
    QLabel* answerLabel() const { return m_answer; }
    QuestionOption* chooser() const { return m_chooser; }
    QPushButton* submitButton() const { return m_submit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    StudentPollCountdown countdown() const;
    void reset(const PollDataModel& poll);
    void startCountdown();
    void submit();
    void render();

    QPointer<AppStore> m_store;
    PollDataModel m_poll;
    bool m_submitted = false;
    bool m_shown = false;
    QList<QString> m_options;
    QList<QString> m_chosen;

    QLabel* m_heading;
    QLabel* m_seconds;
    QLabel* m_submittedNote;
    QLabel* m_answer;
    QWidget* m_answerArea;
    QuestionOption* m_chooser = nullptr;
    QPushButton* m_submit;
};
