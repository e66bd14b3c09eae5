// The errors the layer raises. Each carries the text the error box shows.
#pragma once

#include <stdexcept>

namespace toolkit {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stored resource, such as a form's description, is missing.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// The platform ran out of something, such as timers.
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};

// A stored description is malformed or does not fit the class it describes.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// Unwinds a handler without a report: a modal dialog cannot run once the application is ending.
class EAbort : public Exception {
 public:
  using Exception::Exception;
};

// The layer was used in the wrong order or with the wrong parts.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace toolkit
