/*
 * Translates server refusal codes into a toast and a log line by searching a table of rows. The
 * search takes the table as a parameter, so other forms can use it with their own codes; the
 * one-time-password codes are the table kept here.
 */
#include "shell/account/OtpCodes.h"

#include "engine/core/Log.h"
#include "framework/core/CustomToast.h"
#include "shell/account/AccountTerms.h"

namespace kibo {
namespace {

constexpr RefusalToast kOtpRefusals[] = {
    {"120", AccountTerms::kOtpTooMany,
     "Bạn đã lấy OTP quá số lần cho phép trong 1 ngày. Vui lòng thử lại sau 24h."},
    {"121", AccountTerms::kOtpWrongTooOften,
     "Bạn đã nhập sai OTP quá số lần cho phép. Vui lòng đợi 10 phút và thử lại."},
    {"122", AccountTerms::kOtpWait, "Vui lòng đợi 5 phút lấy lại OTP"},
    {"124", AccountTerms::kOtpFailed, "Xảy ra lỗi, vui lòng thử lại"},
    {"125", AccountTerms::kOtpExpired, "Mã OTP đã hết hạn. Vui lòng lấy lại OTP và thử lại"},
    {"126", AccountTerms::kOtpWrong, "Bạn đã nhập sai OTP. Vui lòng nhập đúng OTP."},
};

} // namespace

bool showRefusal(std::span<const RefusalToast> table, std::string_view code) {
    // The comparison is by content because code is a string_view, and the first matching row wins.
    // "122" shows kOtpWait and returns true; "123" has no row, so nothing is shown and the caller
    // gets false.
    for (const RefusalToast& r : table)
        if (code == r.code) {
            CustomToast::showTerm(r.term);
            engine::Log::info(r.log);
            return true;
        }
    return false;
}

bool showOtpRefusal(std::string_view code) {
    return showRefusal(kOtpRefusals, code);
}

} // namespace kibo
