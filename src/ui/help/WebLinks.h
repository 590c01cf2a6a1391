#pragma once

#include <QString>

// The pages of the product web site that the program links to. The host is set
// in one place, so a move of the site changes one line; the links use https,
// the form a browser opens without warnings.
namespace WebLinks
{

inline constexpr char kProductHost[] = "www.quellmar.example";

inline QString page(const char* path)
{
    return QStringLiteral("https://") + QLatin1String(kProductHost) + QLatin1String(path);
}

// The start page, opened by Help > Go to Website..., the header logo and the
// About box's address.
inline QString startPage()
{
    return page("/corvalo/");
}

inline QString tellAFriendPage()
{
    return page("/corvalo/tell-a-friend.asp");
}

} // namespace WebLinks
