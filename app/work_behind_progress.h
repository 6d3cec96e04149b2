// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the desktop program runs long work: on a thread of the pool behind a progress dialog whose own
// loop keeps the window's events going, ended by the work's watcher. No timer and no loop of its own, so a
// piece of work that ends before the dialog shows can never leave it waiting.
#pragma once

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <utility>

namespace creaseby {

// Runs work(QPromise<Result>&), which reports its range and progress through the promise and adds one
// result, while the dialog shows. Cancel or Escape sets cancel, which the work reads; cancelled says whether
// the user asked to stop before it ended.
template <typename Result, typename Work>
Result RunBehindProgress(QProgressDialog& dialog, std::atomic<bool>& cancel, bool& cancelled, Work&& work) {
    QFutureWatcher<Result> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::progressRangeChanged, &dialog,
                     &QProgressDialog::setRange);
    QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, &dialog,
                     &QProgressDialog::setValue);
    const QMetaObject::Connection onCancel =
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancel = true; });
    cancelled = false;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &dialog, [&] {
        // Read before the dialog goes, since closing a progress dialog counts as cancelling it.
        cancelled = cancel.load();
        QObject::disconnect(onCancel);
        dialog.accept();
    });
    watcher.setFuture(QtConcurrent::run(std::forward<Work>(work)));
    if (dialog.exec() != QDialog::Accepted) {
        // Closed some other way before the work finished (Escape): as Cancel.
        cancel = true;
        cancelled = true;
    }
    watcher.waitForFinished();
    return watcher.result();
}

}  // namespace creaseby
