// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// model_save_loop FOLDER SHARED: answers breaks through a store on FOLDER's data.json until it is
// killed, and after each save writes the desk's file into SHARED as the app does. Each save it
// announces twice on its standard output, with the number of log entries of the document it is
// about to write: "answering N" before the answer changes the store, "writing N" once the
// document is made and its file is about to be written.

#include "save_loop.h"

#include "model/desks/desk_folder.h"

#include <QCoreApplication>

#include <unistd.h>

using namespace tarvolin;

namespace {

qint64 entries = 0;  // of the document being saved

// Unbuffered, so that what the test has read is all that was said.
void say(const char* what)
{
    const QByteArray line = QByteArray(what) + ' ' + QByteArray::number(entries) + '\n';
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        std::exit(1);  // the test is gone
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 3)
        return 2;
    DeskFolder shared(app.arguments().at(2), testing::saveLoopDesk());
    Store store(
        app.arguments().at(1), [] { return testing::saveLoopNow(); },
        [](const QString& path, const QByteArray& bytes, QString* error) {
            say("writing");
            return writeFileAtomically(path, bytes, error);
        });
    // A bound, so that a copy the test failed to kill does not run on.
    for (int saves = 0; saves < 100000; ++saves) {
        entries = store.data().log.size() + 1;
        say("answering");
        testing::answerNextBreak(store);
        if (!shared.writeOwn(store.ownDeskFile(shared.self().id, shared.self().name, shared.self().machine)))
            return 1;
    }
    return 1;
}
