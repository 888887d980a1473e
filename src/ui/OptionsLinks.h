#pragma once

#include <string>
#include <string_view>

// Where the options' privacy and legal buttons lead, from "tuning/OptionsMenue.yaml": a page
// shipped in the streaming assets (a path below that folder) or a web address (https only).
// The defaults are the pages the game ships; the project has no web site.
struct OptionsLinks {
    static constexpr std::string_view kPrivacyPolicyPage = "Legal/privacy.html";
    static constexpr std::string_view kLegalNoticePage = "Legal/legal-notice.html";

    std::string privacyPolicyPage{kPrivacyPolicyPage};
    std::string legalNoticePage{kLegalNoticePage};

    template <class V>
    void Fields(V& v) {
        v("privacyPolicyPage", privacyPolicyPage);
        v("legalNoticePage", legalNoticePage);
    }

    std::string PrivacyPolicyUrl() const { return UrlOf(privacyPolicyPage, kPrivacyPolicyPage); }
    std::string LegalNoticeUrl() const { return UrlOf(legalNoticePage, kLegalNoticePage); }

    // The address a browser opens for the setting; a setting that would leave the shipped
    // pages for another folder or another kind of address is logged and the shipped page taken.
    static std::string UrlOf(std::string_view page, std::string_view shippedPage);
    // The shipped file the page names, or empty for a web address or a refused setting.
    static std::string FileOf(std::string_view page);
};
