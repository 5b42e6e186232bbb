#pragma once

#include <QFrame>
#include <QWebEnginePage>

// The question a web view panel asks when its page wants a device: "WebView permission requested" with
// "Deny" and "Allow". Either button gives its answer (whoever shows the dialog closes it then); closing it
// otherwise gives none.
class WebviewPermissionDialog final : public QFrame {
    Q_OBJECT
public:
    explicit WebviewPermissionDialog(const QString& kind, QWidget* parent = nullptr);

    // The words for a device the page asks for, as the dialog names it ("camera", "microphone", ...).
    static QString kindName(QWebEnginePage::Feature feature);

signals:
    void decided(bool allowed);
};
