/*
 * Supplies the Vietnamese and English texts behind the AccountTerms keys, and passes account
 * changes on to the screens that follow them. The two jobs share no state. The table is fixed at
 * compile time and handed over in one call, while the notice looks up the menu's view manager each
 * time it is sent.
 */
#include "shell/account/AccountTerms.h"

#include "shell/menu/MenuTerms.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

// Each row holds the key, the English text and the Vietnamese text, in that order. Most keys are
// themselves the English text, so the constant stands twice. kUpdateDone is the exception: its key
// is "Update succes" and its English text "Update done". A new term needs its constant in
// AccountTerms and a row here.
void addAccountTerms(engine::Localization& table) {
    using T = AccountTerms;
    // Rows are matched to screens by key, not by position, so they can be reordered. Two keys may
    // share one translation: kChangePassword and kChangeTitle both read "Đổi mật khẩu", yet stay
    // separate because their English texts differ.
    static constexpr TermTexts kEntries[] = {
        {T::kAccountEmpty, T::kAccountEmpty, "Số điện thoại / Email trống"},
        {T::kPasswordEmpty, T::kPasswordEmpty, "Mật khẩu trống"},
        {T::kWrongLogin, T::kWrongLogin, "Tên đăng nhập hoặc mật khẩu không đúng"},
        {T::kError, T::kError, "Lỗi"},
        {T::kUpdateDone, "Update done", "Cập nhật thành công"},
        {T::kOtpTooMany, T::kOtpTooMany,
         "Bạn đã lấy OTP quá số lần cho phép trong 1 ngày. Vui lòng thử lại sau 24h."},
        {T::kOtpWrongTooOften, T::kOtpWrongTooOften,
         "Bạn đã nhập sai OTP quá số lần cho phép. Vui lòng đợi 10 phút và thử lại."},
        {T::kOtpWait, T::kOtpWait, "Vui lòng đợi 5 phút lấy lại OTP"},
        {T::kOtpFailed, T::kOtpFailed, "Xảy ra lỗi, vui lòng thử lại"},
        {T::kOtpExpired, T::kOtpExpired, "Mã OTP đã hết hạn. Vui lòng lấy lại OTP và thử lại"},
        {T::kOtpWrong, T::kOtpWrong, "Bạn đã nhập sai OTP. Vui lòng nhập đúng OTP."},
        {T::kPasswordMismatch, T::kPasswordMismatch,
         "Mật khẩu xác nhận không khớp. Vui lòng nhập lại mật khẩu"},
        {T::kPhoneTooShort, T::kPhoneTooShort, "Số điện thoại quá ngắn"},
        {T::kBadMail, T::kBadMail, "Địa chỉ email không hợp lệ, vui lòng nhập lại"},
        {T::kNameTooShort, T::kNameTooShort, "Tên tài khoản quá ngắn"},
        {T::kPasswordTooShort, T::kPasswordTooShort, "Mật khẩu quá ngắn"},
        {T::kWrongPhone, T::kWrongPhone, "Số điện thoại không đúng"},
        {T::kAccountTooShort, T::kAccountTooShort, "Số điện thoại hoặc email quá ngắn"},
        {T::kNewPasswordMismatch, T::kNewPasswordMismatch, "Mật khẩu không trùng khớp"},
        {T::kNewPasswordTooShort, T::kNewPasswordTooShort, "Mật khẩu mới quá ngắn"},
        {T::kPasswordChanged, T::kPasswordChanged, "Đổi mật khẩu thành công"},
        {T::kPasswordNotChanged, T::kPasswordNotChanged, "Đổi mật khẩu không thành công"},
        {T::kNoLanguage, T::kNoLanguage, "Bạn chưa chọn ngôn ngữ"},
        {T::kNoAvatar, T::kNoAvatar, "Bạn chưa chọn ảnh đại diện"},
        {T::kChildNameTooShort, T::kChildNameTooShort, "Tên của bé quá ngắn"},
        {T::kNoBirthYear, T::kNoBirthYear, "Bạn chưa chọn năm sinh"},
        {T::kSignInTitle, T::kSignInTitle, "Đăng nhập tài khoản"},
        {T::kAccountHint, T::kAccountHint, "Số điện thoại hoặc email"},
        {T::kPasswordHint, T::kPasswordHint, "Mật khẩu"},
        {T::kPhoneHint, T::kPhoneHint, "Số điện thoại"},
        {T::kMailHint, T::kMailHint, "Địa chỉ email"},
        {T::kNameHint, T::kNameHint, "Tên tài khoản"},
        {T::kRePasswordHint, T::kRePasswordHint, "Nhập lại mật khẩu"},
        {T::kNewPasswordHint, T::kNewPasswordHint, "Mật khẩu mới"},
        {T::kChildNameHint, T::kChildNameHint, "Tên của bé"},
        {T::kCodeHint, T::kCodeHint, "Mã OTP"},
        {T::kSignIn, T::kSignIn, "Đăng nhập"},
        {T::kRegister, T::kRegister, "Tạo tài khoản"},
        {T::kForgetPassword, T::kForgetPassword, "Quên mật khẩu?"},
        {T::kSignOut, T::kSignOut, "Đăng xuất"},
        {T::kChangePassword, T::kChangePassword, "Đổi mật khẩu"},
        {T::kUpdateInfo, T::kUpdateInfo, "Cập nhật"},
        {T::kChildren, T::kChildren, "Các bé"},
        {T::kForgetTitle, T::kForgetTitle, "Lấy lại mật khẩu"},
        {T::kChangeTitle, T::kChangeTitle, "Đổi mật khẩu"},
        {T::kOtpTitle, T::kOtpTitle, "Nhập mã OTP đã gửi cho bạn"},
        {T::kConfirm, T::kConfirm, "Xác nhận"},
        {T::kResend, T::kResend, "Gửi lại"},
        {T::kOtpSentTo, T::kOtpSentTo, "Mã OTP đã được gửi tới"},
        {T::kShow, T::kShow, "Hiện"},
        {T::kSignUpTitle, T::kSignUpTitle, "Tài khoản mới"},
        {T::kProfileTitle, T::kProfileTitle, "Hồ sơ mới của bé"},
        {T::kFirstProfileTitle, T::kFirstProfileTitle, "Thêm hồ sơ của bé"},
    };
    addTerms(table, kEntries);
}

// Followers are told one after another, in the order of the manager's view list, and all get the
// same change value. Without a view manager the notice is dropped, not kept for later.
void notifyAccountFollowers(AccountChange change) {
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    // The loop runs over a copy of the list, so a follower that adds or removes views while
    // handling the change can't invalidate the iteration.
    const std::vector<engine::Ref<View>> views = vm->views;
    // Being a follower is optional for a view: the cast gives null for a view that isn't one, and
    // for an empty reference, and both are passed over.
    for (const auto& v : views)
        if (auto* follower = dynamic_cast<AccountFollower*>(v.get())) follower->OnAccountChange(change);
}

} // namespace kibo
