// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The real player against a real sound server of its own (PulseAudio with a null sink, started
// here): a server that stops answering never keeps the program from ending, a server that goes
// and comes back gets the sound back by itself, and the sound costs little address space. The
// player runs in a child, this very program started again, which plays until told to stop.
// Without pulseaudio and pactl on the machine the cases are skipped.
#include "sonido/Sonido.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace brunzo;

namespace {

// A PulseAudio server with a null sink, in a folder of its own.
class Servidor {
  public:
    explicit Servidor(const QString& dir) : dir_(dir) {}
    ~Servidor() { parar(); }

    bool empezar() {
        QDir().mkpath(dir_);
        p_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
            env.insert(v, dir_);
        p_->setProcessEnvironment(env);
        p_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_->setStandardOutputFile(QProcess::nullDevice());
        QFile::remove(socket());
        p_->start(QStringLiteral("pulseaudio"),
                  {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--log-level=0", "-L", "module-null-sink sink_name=nulo rate=48000", "-L",
                   "module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
        if (!p_->waitForStarted())
            return false;
        // Ready when its socket answers.
        return QTest::qWaitFor([this] { return pactl({"info"}).contains("Server"); }, 30000);
    }
    void parar() {
        if (!p_)
            return;
        p_->kill();
        p_->waitForFinished();
        p_.reset();
    }
    qint64 pid() const { return p_ ? p_->processId() : 0; }
    QString direccion() const { return "unix:" + socket(); }

    QString pactl(const QStringList& args) const {
        QProcess c;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", direccion());
        c.setProcessEnvironment(env);
        c.start(QStringLiteral("pactl"), args);
        if (!c.waitForFinished(20000))
            c.kill();
        return QString::fromLocal8Bit(c.readAllStandardOutput());
    }
    // The streams playing into it, one a line.
    int flujos() const {
        return int(pactl({"list", "short", "sink-inputs"}).count('\n'));
    }

  private:
    QString socket() const { return dir_ + "/native"; }
    QString dir_;
    std::unique_ptr<QProcess> p_;
};

// The child: the real player on the streets' theme until a line comes in on stdin.
int hijo(bool callado) {
    Sonido s(reproductorDelSistema());
    s.silenciar(callado);
    s.tema(Tema::Calles);
    s.empezar();
    std::printf("listo\n");
    std::fflush(stdout);
    std::string linea;
    std::getline(std::cin, linea);
    return 0;
}

// A child playing through `servidor`, its stderr kept.
std::unique_ptr<QProcess> jugar(const Servidor& servidor, const QString& runtime, bool callado) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", servidor.direccion());
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.remove("PULSE_CLIENTCONFIG");
    env.remove("SDL_AUDIODRIVER");
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {"--hijo", callado ? "callado" : "sonando"});
    if (!p->waitForStarted() || !QTest::qWaitFor([&p] { return p->canReadLine(); }, 30000))
        return nullptr;
    p->readLine();
    return p;
}

qint64 vmSizeKb(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmSize:"))
            return l.mid(7).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

class TestServidor : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Servidor> servidor_;
    QString runtime_;

  private slots:
    void init() {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
            QStandardPaths::findExecutable("pactl").isEmpty())
            QSKIP("no pulseaudio or pactl here");
        QVERIFY(dir_.isValid());
        runtime_ = dir_.filePath("cliente");
        QDir().mkpath(runtime_);
        servidor_ = std::make_unique<Servidor>(dir_.filePath("servidor"));
        QVERIFY(servidor_->empezar());
    }
    void cleanup() { servidor_.reset(); }

    // Stopped once the stream exists, the server never answers again; the program is told to
    // end and ends, a moment later, with no word on stderr.
    void unServidorQueNoContesta() {
        auto p = jugar(*servidor_, runtime_, false);
        QVERIFY(p);
        QTRY_VERIFY_WITH_TIMEOUT(servidor_->flujos() == 1, 30000);
        ::kill(pid_t(servidor_->pid()), SIGSTOP);
        p->write("fin\n");
        const bool acabado = p->waitForFinished(30000);
        ::kill(pid_t(servidor_->pid()), SIGCONT);
        QVERIFY(acabado);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardError(), QByteArray());
    }

    // The server goes away mid-game and comes back: one line says the device went, and the
    // stream is back by itself.
    void elServidorVuelve() {
        auto p = jugar(*servidor_, runtime_, false);
        QVERIFY(p);
        QTRY_VERIFY_WITH_TIMEOUT(servidor_->flujos() == 1, 30000);
        servidor_->parar();
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += p->readAllStandardError()).startsWith("brunzo: "), 30000);
        QCOMPARE(err.count('\n'), 1);
        QVERIFY(servidor_->empezar());
        QTRY_VERIFY_WITH_TIMEOUT(servidor_->flujos() == 1, 60000);
        p->write("fin\n");
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->readAllStandardError(), QByteArray());
    }

    // What the sound adds to the address space, against the same program silent: the client
    // library's shared pools stay out of it.
    void espacioDeDirecciones() {
        auto callado = jugar(*servidor_, runtime_, true);
        QVERIFY(callado);
        const qint64 sin = vmSizeKb(callado->processId());
        callado->write("fin\n");
        QVERIFY(callado->waitForFinished(30000));
        auto sonando = jugar(*servidor_, runtime_, false);
        QVERIFY(sonando);
        QTRY_VERIFY_WITH_TIMEOUT(servidor_->flujos() == 1, 30000);
        const qint64 con = vmSizeKb(sonando->processId());
        sonando->write("fin\n");
        QVERIFY(sonando->waitForFinished(30000));
        qInfo("address space: %lld MiB silent, %lld MiB playing", sin / 1024, con / 1024);
        QVERIFY(sin > 0 && con > 0);
        QVERIFY2(con - sin <= 128 * 1024, qPrintable(QString::number((con - sin) / 1024)));
    }
};

int main(int argc, char** argv) {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2); // as the game does
#endif
    if (argc == 3 && qstrcmp(argv[1], "--hijo") == 0) {
        QCoreApplication app(argc, argv);
        return hijo(qstrcmp(argv[2], "callado") == 0);
    }
    QCoreApplication app(argc, argv);
    TestServidor t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_servidor.moc"
