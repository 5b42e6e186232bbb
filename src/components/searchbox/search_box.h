#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

// The search field of list screens: a search icon, the hint "Search...", a white filled box with rounded
// corners and no outline. It is a fifth of the window's width in the wide layout and takes the full width
// otherwise, following the window as it is resized. Every edit calls `onChanged` with the whole text.
class SearchBox final : public QLineEdit {
    Q_OBJECT
public:
    SearchBox(const QWidget* context, std::function<void(const QString&)> onChanged,
              QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();
    void updateWidth();

    QPointer<const QWidget> m_context;
    QPointer<QWidget> m_window;
};

SearchBox* searchBox(const QWidget* context, std::function<void(const QString&)> onChanged,
                     QWidget* parent = nullptr);
