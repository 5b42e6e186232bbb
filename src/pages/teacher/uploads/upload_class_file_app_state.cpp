#include "pages/teacher/uploads/upload_class_file_app_state.h"

namespace uploadclassfile {

namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace

UploadClassFileAppState uploadClassFileReducer(const UploadClassFileAppState& state,
                                               const UploadClassFileAction& action) {
    UploadClassFileAppState next = state;
    std::visit(Overloaded{
                   [&](const UpdateLiveClassPickedFiles& a) { next.pickedFiles = a.value; },
                   [&](const UpdateLiveClassPickedFilesName& a) { next.pickedFilesName = a.value; },
                   [&](const RemoveLiveClassFile& a) {
                       next.pickedFilesName.removeAll(a.value);
                       next.pickedFiles.removeIf([&a](const UploadFile& file) { return file.name == a.value; });
                   },
                   [&](const UpdateIsLoading& a) { next.isLoading = a.value; },
               },
               action);
    return next;
}

} // namespace uploadclassfile
