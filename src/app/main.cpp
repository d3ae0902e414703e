#include "model/store.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvolin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvolin"));
    tarvolin::Store store;
    return 0;
}
