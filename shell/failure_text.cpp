/*
 * Rethrows the stored failure so that catch clauses can sort it by type, the first match deciding;
 * the program's own types therefore stand before the standard ones.
 */
#include "shell/failure_text.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "commands/failures.h"
#include "ui/output_pane.h"

namespace zolt {

std::string FailureText(std::exception_ptr failure) {
  try {
    // The pointer must hold an exception; rethrowing a null one is undefined.
    std::rethrow_exception(std::move(failure));
  } catch (const FloatOverflow& e) {
    return e.what();
  } catch (const PaneFull& e) {
    return e.what();
  } catch (const std::bad_alloc&) {
    return "Zu wenig Arbeitsspeicher.";
  } catch (const std::overflow_error&) {
    return "Überlauf.";
  } catch (const std::out_of_range&) {
    return "Bereichsüberschreitung.";
  } catch (...) {
    return "Unerwarteter Fehler.";
  }
}

}  // namespace zolt
