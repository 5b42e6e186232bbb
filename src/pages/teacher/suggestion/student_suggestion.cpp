#include "pages/teacher/suggestion/student_suggestion.h"

#include "apiservices/models/feedback/student_feedback_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/navbar/nav_icon.h"
#include "store/services.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

StudentSuggestion::StudentSuggestion(StudentSuggestionStore& store, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("suggestionDialog"));

    auto* title = new QLabel(QStringLiteral("Suggestion"), this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("dialogClose"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    m_close->setIconSize(QSize(20, 20));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_close);

    QPointer<StudentSuggestionStore> target = &store;
    m_field = new TextFieldWithoutSuffix(
        QString(),
        [target](const QString& text) {
            if (target)
                target->dispatch(studentsuggestion::UpdateFeedback{text});
        },
        QStringLiteral("Suggestion"), store.state().feedback, this);
    m_field->editor()->setAccessibleName(QStringLiteral("Suggestion"));
    m_field->setFixedWidth(bodyWidth);
    store.select(
        this, [](const StudentSuggestionAppState& s) { return s.feedback; },
        [this](const QString& text) { m_field->setInitialText(text); });

    m_submit = new QPushButton(QStringLiteral("Submit"), this);
    m_submit->setObjectName(QStringLiteral("suggestionSubmit"));
    m_submit->setAccessibleName(QStringLiteral("Submit"));
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setMinimumSize(251, 50);
    connect(m_submit, &QPushButton::clicked, this, [this] { studentSuggestionapi(this); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(16);
    column->addLayout(header);
    column->addWidget(m_field);
    column->addWidget(m_submit, 0, Qt::AlignHCenter);
}

QWidget* StudentSuggestion::getScreen() {
    QWidget* screen = getBaseScreen<StudentSuggestionAppState>(
        studentsuggestion::studentSuggestionStateReducer, StudentSuggestionAppState{}, [](QWidget* holder) {
            return new StudentSuggestion(*findStore<StudentSuggestionAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Suggestion"));
    screen->setProperty("edgeToEdgeWhenNarrow", true);
    return screen;
}

void StudentSuggestion::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    followWindowWidth();
}

bool StudentSuggestion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        followWindowWidth();
    return QFrame::eventFilter(watched, event);
}

// The body is 500 wide, narrower only when the window itself is narrower than the dialog would be.
void StudentSuggestion::followWindowWidth() {
    if (!m_window)
        return;
    const QMargins margins = layout()->contentsMargins();
    const int room = m_window->width() - margins.left() - margins.right();
    m_field->setFixedWidth(qBound(m_submit->minimumWidth(), room, bodyWidth));
}

QCoro::Task<> studentSuggestionapi(QPointer<QWidget> context) {
    if (!context)
        co_return;
    QPointer<StudentSuggestionStore> store = findStore<StudentSuggestionAppState>(context);
    if (!store)
        co_return;
    QPointer<QWidget> window = context->window();
    const QString feedback = store->state().feedback;
    if (feedback.isEmpty()) {
        showToast(window, QStringLiteral("Please insert suggestion"), ToastKind::warning);
        co_return;
    }
    const LoginResponseModelResult profile = getUserDataFromStore(context);
    CreateStudentFeedbackRequestModel request;
    request.feedback = feedback;
    request.studentEmail = profile.email;
    request.studentName = profile.name;
    RemoteDataSource& remote = services(context).remote();

    auto* popup = qobject_cast<StudentSuggestion*>(context.data());
    QPointer<QPushButton> submit = popup ? popup->submitButton() : nullptr;
    // One request at a time: a second press while the first is on its way would send it twice.
    if (submit)
        submit->setEnabled(false);
    const auto answer = co_await attempt(remote.createStudentFeedback(request), nullptr, lcFeedback,
                                         "Sending a suggestion failed");
    if (submit)
        submit->setEnabled(true);
    // A popup closed while the request was on its way takes its answer with it.
    if (!context || !window)
        co_return;
    if (answer.answered()) {
        closeOverlay(context);
        showToast(window, QStringLiteral("Suggestion submitted Succesfully"), ToastKind::success);
        co_return;
    }
    // The dialog stays open with the text, so a failed send loses nothing the student wrote.
    showCallFailure(answer.outcome, window, QStringLiteral("Some issue, please try again"));
}
