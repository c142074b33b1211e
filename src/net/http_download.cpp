/*
 * Fetches one address and blocks the caller in a local event loop until the reply finishes. The
 * timeout and the progress callback both end the wait by aborting the reply, which makes it
 * finish. What ended the wait is then sorted into stopped, timed out, refused by status, failed or
 * Ok.
 */
#include "net/http_download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace kestrava {
namespace {

// The faults of reaching the server at all, as against an answer that refuses.
bool IsUnreachable(QNetworkReply::NetworkError error) {
  // Other faults, such as a failed TLS handshake, do not count as being offline.
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
      return true;
    default:
      return false;
  }
}

}  // namespace

DownloadApplication::DownloadApplication() {
  // QCoreApplication keeps references to argc and argv, so they are members declared before `app_`
  // and outlive it.
  if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
}

// Defaulted here, where QCoreApplication is a complete type, as unique_ptr needs to delete it.
DownloadApplication::~DownloadApplication() = default;

Download DownloadUrl(const std::string& url, const DownloadProgress& progress,
                     std::chrono::milliseconds timeout) {
  Download result;
  const QUrl address(QString::fromStdString(url));
  if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https")) {
    result.Error = url + " is not an http or https address";
    return result;
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(address);
  // Redirects may go from http to https but not back.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  bool stopped = false;
  if (progress) {
    QObject::connect(reply, &QNetworkReply::downloadProgress,
                     [&progress, &stopped, reply](qint64 received, qint64 total) {
                       if (stopped || progress(received, total)) return;
                       // Set before the abort, which can emit signals at once and come back into
                       // this lambda.
                       stopped = true;
                       reply->abort();
                     });
  }
  // The timer is not restarted by progress, so it limits the whole transfer and not just a
  // silence.
  timer.start(timeout);
  loop.exec();
  // A single-shot timer still active has not fired, so the reply finished by itself or was
  // stopped.
  const bool timedOut = !timer.isActive();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply->error();
  const QByteArray body = reply->readAll();
  const std::string reason = reply->errorString().toStdString();
  delete reply;
  // The order matters: a stop and a timeout both abort, and that error alone would read as
  // unreachable. The status goes before the error because Qt also reports an error for an answer
  // such as 404.
  if (stopped) {
    result.Stopped = true;
    result.Error = "the download of " + url + " was stopped";
  } else if (timedOut) {
    result.Unreachable = true;
    result.Error = "no answer from " + url + " within " +
                   std::to_string(timeout.count() / 1000) + " s";
  } else if (status != 0 && (status < 200 || status > 299)) {
    result.Error = url + " answered " + std::to_string(status);
  } else if (error != QNetworkReply::NoError) {
    result.Unreachable = IsUnreachable(error);
    result.Error = "cannot download " + url + ": " + reason;
  } else {
    result.Ok = true;
    result.Body = body.toStdString();
  }
  return result;
}

}  // namespace kestrava
