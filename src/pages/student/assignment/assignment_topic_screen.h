#pragma once

#include "pages/common/lecture/catalogue_page.h"
#include "pages/student/assignment/assignment_app_state.h"
#include "store/app_state.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

class FileBoxComponent;
class QBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class SearchBox;
class VESKHeading;

// One assignment of a topic: topic name, teacher, description (two lines each at most) and its files;
// a teacher also gets edit and delete buttons at the top right.
class TopicAssignmentCard final : public QFrame {
    Q_OBJECT
public:
    TopicAssignmentCard(AppStore& store, const TopicAssignmentCardModel& assignment, bool isTeacher,
                        QWidget* parent = nullptr);

    const TopicAssignmentCardModel& assignment() const { return m_assignment; }
    QToolButton* editButton() const { return m_edit; }
    QToolButton* deleteButton() const { return m_delete; }
    FileBoxComponent* fileBox() const { return m_files; }

signals:
    void editRequested(const TopicAssignmentCardModel& assignment);
    void deleteRequested(qint64 id);

private:
    TopicAssignmentCardModel m_assignment;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
    FileBoxComponent* m_files;
};

// The assignments of a topic under the heading "Assignments (<topic>)" with a search over topic names,
// or "No assignments for this topic." when none passes.
class AssignmentTopicWidget final : public QWidget {
    Q_OBJECT
public:
    AssignmentTopicWidget(AppStore& appStore, AssignmentTopicStore& store, QWidget* parent = nullptr);

    SearchBox* search() const { return m_search; }
    QList<TopicAssignmentCard*> cards() const { return m_cards; }
    QLabel* emptyLabel() const { return m_empty; }
    VESKHeading* heading() const { return m_heading; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setQuery(const QString& query);
    void rebuild();
    void reload();

    AppStore& m_appStore;
    QPointer<AssignmentTopicStore> m_store;
    QList<TopicAssignmentCardModel> m_all;
    QString m_query;
    VESKHeading* m_heading;
    SearchBox* m_search;
    QBoxLayout* m_header;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QVBoxLayout* m_list;
    QList<TopicAssignmentCard*> m_cards;
};

// The assignments-of-a-topic page; it loads the topic's assignments when first shown.
class AssignmentTopicScreen final : public CataloguePage {
    Q_OBJECT
public:
    AssignmentTopicScreen(AppStore& appStore, AssignmentTopicStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore, const VESKCardModel& topic);

    AssignmentTopicWidget* topicWidget() const { return m_widget; }

protected:
    void firstShown() override;

private:
    AppStore& m_appStore;
    QPointer<AssignmentTopicStore> m_store;
    AssignmentTopicWidget* m_widget;
};
