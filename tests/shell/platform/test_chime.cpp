// The libcanberra chime on a machine without a sound device or sound server.

#include "shell/platform/chime.h"

#include <QtTest>

using namespace tarvolin;

class TestChime : public QObject {
    Q_OBJECT

private slots:
    void silentWithoutSound()
    {
        const std::unique_ptr<Chime> chime = makeChime();
        auto* canberra = dynamic_cast<CanberraChime*>(chime.get());
        QVERIFY(canberra);
        // The first play makes the context, the later ones reuse it; none may take the
        // process down or stop the event loop from turning.
        for (int i = 0; i < 3; ++i) {
            canberra->play();
            QTRY_COMPARE_WITH_TIMEOUT(canberra->finishedPlays(), i + 1, 30000);
        }
    }
};

QTEST_GUILESS_MAIN(TestChime)
#include "test_chime.moc"
