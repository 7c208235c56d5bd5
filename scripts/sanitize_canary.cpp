// Leaks one QObject on purpose: scripts/sanitize.sh expects LeakSanitizer to
// report it, so the suppressions cannot hide a leak of our own code.
#include <QApplication>
#include <QObject>

namespace {

__attribute__((noinline)) void leak_one_object()
{
    auto* leaked = new QObject;
    leaked->setObjectName(QStringLiteral("sanitize canary"));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    leak_one_object();
    return 0;
}
