/*
 * Turns the paths from the platform's picker into two parallel lists, files and names, filled in
 * the same order; a picker that throws and one that returns no paths both end in an empty result.
 */
#include "utils/filebox/pick_pdf_files.h"

#include "base/logging.h"
#include "base/platform_services.h"

#include <QFileInfo>

PickedPdfFiles pickPdfFiles(QWidget* context, bool multiple) {
    QStringList paths;
    try {
        paths = platform().pickFiles(context, {QStringLiteral("pdf")}, multiple);
    } catch (const std::exception& e) {
        qCDebug(lcAssignment) << "Error picking file: " << e.what();
        return {};
    }
    if (paths.isEmpty()) {
        qCDebug(lcAssignment) << "User canceled the picker";
        return {};
    }
    // Keeps the result to one file even if the picker returns more.
    if (!multiple)
        paths = paths.mid(0, 1);
    PickedPdfFiles picked;
    for (const QString& path : std::as_const(paths)) {
        const QString name = QFileInfo(path).fileName();
        picked.files.push_back({path, name});
        picked.names.push_back(name);
    }
    return picked;
}
