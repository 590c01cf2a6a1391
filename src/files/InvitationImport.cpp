/*
 * Turns iCalendar bytes into an Invitation by way of libical. Each master event becomes an Event
 * with its summary, UID, start, length in minutes, attendees, and the starts that fall between now
 * and twelve months on. A Reader holds that time window and the source name. read() checks the
 * size and the parse, sorts VEVENTs into masters and RECURRENCE-ID overrides grouped by UID, and
 * event() fills each master through attendees() and then occurrences(). Every rejection goes
 * through refuse(), which throws with the file's name. parse() and readFile() are the entry
 * points.
 */
#include "files/InvitationImport.h"

#include "platform/Error.h"
#include "platform/InputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Frees the parsed tree when read() returns and also when refuse() throws out of it.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct IteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorFree>;

QString text(const char* s)
{
    // A null pointer from libical becomes an empty string, so callers can test with isEmpty().
    return s ? QString::fromUtf8(s).trimmed() : QString();
}

// A calendar time as a moment: a time in a zone (the file's own VTIMEZONE or
// libical's database) or in UTC as such; a floating time or a date in the
// user's own zone, as calendar programs show them.
QDateTime moment(const icaltimetype& t)
{
    // A zoned date-time is converted through a time_t in that zone. A date alone becomes local
    // midnight of that day, converted to UTC.
    if (!t.is_date && t.zone)
        return QDateTime::fromSecsSinceEpoch(
            qint64(icaltime_as_timet_with_zone(t, static_cast<const icaltimezone*>(t.zone))),
            Qt::UTC);
    const QDate date(t.year, t.month, t.day);
    const QTime time = t.is_date ? QTime(0, 0) : QTime(t.hour, t.minute, t.second);
    return QDateTime(date, time).toUTC();
}

// The value of a date-time property with the zone its TZID names.
icaltimetype zonedTime(icalproperty* p, icalcomponent* event)
{
    return icalproperty_get_datetime_with_component(p, event);
}

Invitation::Attendee::Role roleOf(icalproperty* p)
{
    // A missing ROLE is read as a required participant, and any role not listed below is also
    // Required.
    icalparameter* param = icalproperty_get_first_parameter(p, ICAL_ROLE_PARAMETER);
    switch (param ? icalparameter_get_role(param) : ICAL_ROLE_REQPARTICIPANT) {
    case ICAL_ROLE_CHAIR:
        return Invitation::Attendee::Role::Chair;
    case ICAL_ROLE_OPTPARTICIPANT:
        return Invitation::Attendee::Role::Optional;
    case ICAL_ROLE_NONPARTICIPANT:
        return Invitation::Attendee::Role::NonParticipant;
    default:
        return Invitation::Attendee::Role::Required;
    }
}

QString emailOf(const char* value)
{
    QString address = text(value);
    // The prefix is matched in any case, and its seven characters are cut before the rest is
    // trimmed again.
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7).trimmed();
    return address;
}

QString nameOf(icalproperty* p, const QString& email)
{
    icalparameter* cn = icalproperty_get_first_parameter(p, ICAL_CN_PARAMETER);
    const QString name = cn ? text(icalparameter_get_cn(cn)) : QString();
    // Falls back to the address, so the result is empty only when both CN and address are empty.
    // Callers skip such entries.
    return name.isEmpty() ? email : name;
}

// Rooms and equipment are booked as attendees too; they cost nothing.
bool isPerson(icalproperty* p)
{
    icalparameter* cu = icalproperty_get_first_parameter(p, ICAL_CUTYPE_PARAMETER);
    // Without CUTYPE, or with any type other than ROOM or RESOURCE (for example GROUP), the entry
    // counts as a person.
    if (!cu)
        return true;
    const icalparameter_cutype type = icalparameter_get_cutype(cu);
    return type != ICAL_CUTYPE_ROOM && type != ICAL_CUTYPE_RESOURCE;
}

// The text of libical's first mark of something it could not read.
QString firstError(icalcomponent* c)
{
    // The search is depth-first: a component's own mark is taken before any mark of its children.
    if (icalproperty* err = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
        return text(icalproperty_get_xlicerror(err));
    for (icalcomponent* child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
        const QString what = firstError(child);
        if (!what.isEmpty())
            return what;
    }
    return QString();
}

class Reader
{
public:
    // The window starts now. It ends at the same local clock time twelve months later, taken in
    // the local calendar and then converted to UTC.
    Reader(const QDateTime& now, const QString& sourceName)
        : m_from(now.toUTC()), m_to(now.toUTC().toLocalTime().addMonths(12).toUTC()),
          m_source(sourceName)
    {
    }

    [[noreturn]] void refuse(const QString& reason) const
    {
        // Native separators make the path appear in the form the platform shows.
        throw CorvaloError(Invitation::tr("Cannot import \"%1\": %2")
                               .arg(QDir::toNativeSeparators(m_source), reason));
    }

    Invitation read(const QByteArray& bytes);

private:
    Invitation::Event event(icalcomponent* e, const QVector<icalcomponent*>& overrides);
    void attendees(icalcomponent* e, Invitation::Event& out);
    void occurrences(icalcomponent* e, const QVector<icalcomponent*>& overrides,
                     Invitation::Event& out);

    QDateTime m_from;
    QDateTime m_to;
    QString m_source;
};

Invitation Reader::read(const QByteArray& bytes)
{
    // Size is checked before parsing, so an oversized input is never handed to libical.
    if (bytes.size() > Invitation::MaxBytes)
        refuse(Invitation::tr("the file is larger than 4 MB."));
    // The parser takes a C string, which would end at the first NUL. Bytes containing one are
    // refused outright.
    if (bytes.contains('\0'))
        refuse(Invitation::tr("it is not a calendar file."));
    // Makes libical mark problems inside the tree instead of stopping. The check on error counts
    // below depends on this.
    icalerror_set_errors_are_fatal(0);
    icalerror_clear_errno();
    Component root(icalparser_parse_string(bytes.constData()));
    if (!root)
        refuse(Invitation::tr("it is not a calendar file."));
    // A bare VEVENT is accepted as the root, as well as a VCALENDAR.
    if (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT &&
        icalcomponent_isa(root.get()) != ICAL_VEVENT_COMPONENT)
        refuse(Invitation::tr("it is not a calendar file."));
    // Any error mark anywhere refuses the whole file. No partial import is done.
    if (icalcomponent_count_errors(root.get()) > 0) {
        // libical marks what it could not read; the first mark says what.
        const QString what = firstError(root.get());
        refuse(what.isEmpty() ? Invitation::tr("the file is damaged.")
                              : Invitation::tr("the file is damaged (%1).").arg(what));
    }

    // The events in the file's order; the instances a series moved or
    // cancelled (RECURRENCE-ID) belong to their series.
    QVector<icalcomponent*> masters;
    // Overrides are keyed by their trimmed UID. Overrides whose UID matches no master are read but
    // never used.
    QHash<QString, QVector<icalcomponent*>> overrides;
    if (icalcomponent_isa(root.get()) == ICAL_VEVENT_COMPONENT) {
        masters.append(root.get());
    } else {
        for (icalcomponent* e =
                 icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
             e; e = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
            if (icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY))
                overrides[text(icalcomponent_get_uid(e))].append(e);
            else
                masters.append(e);
        }
    }
    if (masters.isEmpty())
        refuse(Invitation::tr("it holds no meeting."));
    Invitation out;
    for (icalcomponent* e : std::as_const(masters))
        out.events.append(event(e, overrides.value(text(icalcomponent_get_uid(e)))));
    return out;
}

Invitation::Event Reader::event(icalcomponent* e, const QVector<icalcomponent*>& overrides)
{
    Invitation::Event out;
    out.summary = text(icalcomponent_get_summary(e));
    out.uid = text(icalcomponent_get_uid(e));
    icalproperty* start = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
    if (!start)
        refuse(Invitation::tr("the meeting \"%1\" has no start.").arg(out.summary));
    const icaltimetype dtstart = zonedTime(start, e);
    if (icaltime_is_null_time(dtstart) || !icaltime_is_valid_time(dtstart))
        refuse(Invitation::tr("the meeting \"%1\" has no valid start.").arg(out.summary));
    out.start = moment(dtstart);
    // A bad or negative duration counts as zero. Seconds are rounded to whole minutes, so 90 s
    // becomes 2 and 29 s becomes 0.
    const icaldurationtype length = icalcomponent_get_duration(e);
    const int seconds =
        icaldurationtype_is_bad_duration(length) ? 0 : std::max(0, icaldurationtype_as_int(length));
    out.minutes = int(std::lround(seconds / 60.0));
    attendees(e, out);
    occurrences(e, overrides, out);
    return out;
}

void Reader::attendees(icalcomponent* e, Invitation::Event& out)
{
    // The organizer comes first and is there; listed again as an attendee,
    // the entry counts once.
    QSet<QString> seen;
    // The organizer is always added as Chair, present by default, and only if it has a name or
    // address. Its folded address is recorded so that a later attendee entry for it is merged.
    if (icalproperty* org = icalcomponent_get_first_property(e, ICAL_ORGANIZER_PROPERTY)) {
        Invitation::Attendee a;
        a.email = emailOf(icalproperty_get_organizer(org));
        a.name = nameOf(org, a.email);
        a.role = Invitation::Attendee::Role::Chair;
        a.organizer = true;
        if (!a.name.isEmpty()) {
            seen.insert(a.email.toCaseFolded());
            out.attendees.append(a);
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_ATTENDEE_PROPERTY)) {
        if (!isPerson(p))
            continue;
        Invitation::Attendee a;
        a.email = emailOf(icalproperty_get_attendee(p));
        a.name = nameOf(p, a.email);
        if (a.name.isEmpty())
            continue;
        a.role = roleOf(p);
        icalparameter* ps = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER);
        const icalparameter_partstat status =
            ps ? icalparameter_get_partstat(ps) : ICAL_PARTSTAT_NEEDSACTION;
        // The status text is left empty when PARTSTAT is missing. NEEDS-ACTION is assumed only for
        // the presence test.
        a.status = ps ? text(icalparameter_enum_to_string(int(status))) : QString();
        // An attendee counts as present unless they declined or are listed for information only.
        a.present = status != ICAL_PARTSTAT_DECLINED &&
                    a.role != Invitation::Attendee::Role::NonParticipant;
        const QString key = a.email.toCaseFolded();
        // Entries are matched by case-folded address, and any repeat after the first is dropped. A
        // repeat of the organizer only passes on its reply status. Entries without an address are
        // never merged.
        if (!key.isEmpty() && seen.contains(key)) {
            // The organizer's own entry: the reply is the organizer's.
            for (Invitation::Attendee& known : out.attendees)
                if (known.organizer && known.email.toCaseFolded() == key)
                    known.status = a.status;
            continue;
        }
        if (!key.isEmpty())
            seen.insert(key);
        out.attendees.append(a);
        // The limit is checked after appending, with the organizer counted. MaxAttendees entries
        // pass, and one more refuses.
        if (out.attendees.size() > Invitation::MaxAttendees)
            refuse(Invitation::tr("the meeting \"%1\" has more than %2 attendees.")
                       .arg(out.summary, QLocale().toString(Invitation::MaxAttendees)));
    }
}

void Reader::occurrences(icalcomponent* e, const QVector<icalcomponent*>& overrides,
                         Invitation::Event& out)
{
    // event() has already refused a missing or invalid DTSTART, so this property is present.
    const icaltimetype dtstart =
        zonedTime(icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY), e);
    QVector<QDateTime> starts;
    int expanded = 0;
    const auto tooMany = [&] {
        refuse(Invitation::tr("the meeting \"%1\" recurs more than %2 times.")
                   .arg(out.summary, QLocale().toString(Invitation::MaxOccurrences)));
    };
    // Every candidate counts toward the limit, including past starts and later exceptions. The
    // limit therefore bounds the work done, not the size of the result.
    const auto take = [&](const QDateTime& at) {
        if (++expanded > Invitation::MaxOccurrences)
            tooMany();
        starts.append(at);
    };

    bool hasRule = false;
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY)) {
        hasRule = true;
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE)
            refuse(Invitation::tr("the meeting \"%1\" has a repeat rule that cannot be read.")
                       .arg(out.summary));
        Iterator it(icalrecur_iterator_new(rule, dtstart));
        if (!it)
            refuse(Invitation::tr("the meeting \"%1\" has a repeat rule that cannot be read.")
                       .arg(out.summary));
        // A rule without a count can start where the year does, so a series
        // begun long ago is not walked from its beginning.
        if (rule.count == 0 && out.start < m_from) {
            icaltimetype from = icaltime_from_timet_with_zone(
                time_t(m_from.toSecsSinceEpoch()), 0,
                dtstart.zone ? static_cast<icaltimezone*>(const_cast<icaltimezone*>(dtstart.zone))
                             : nullptr);
            // A floating start has no zone, so the local wall-clock fields of the window start are
            // copied in by hand.
            if (!dtstart.zone) {
                const QDateTime local = m_from.toLocalTime();
                from = icaltime_null_time();
                from.year = local.date().year();
                from.month = local.date().month();
                from.day = local.date().day();
                from.hour = local.time().hour();
                from.minute = local.time().minute();
                from.second = local.time().second();
            }
            from.is_date = dtstart.is_date;
            // If libical refuses the new start, a fresh iterator walks from DTSTART instead.
            if (!icalrecur_iterator_set_start(it.get(), from))
                it.reset(icalrecur_iterator_new(rule, dtstart));
        }
        for (icaltimetype t = icalrecur_iterator_next(it.get()); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it.get())) {
            // Each occurrence takes the series zone, so moment() reads it in that zone.
            t.zone = dtstart.zone;
            const QDateTime at = moment(t);
            // Starts come in time order, so the walk stops at the first one at or past the window
            // end. An endless rule therefore ends here.
            if (at >= m_to)
                break;
            take(at);
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY)) {
        hasRule = true;
        const icaltimetype t = zonedTime(p, e);
        if (!icaltime_is_null_time(t))
            take(moment(t));
    }
    // Without RRULE or RDATE, the event's single start is the only candidate.
    if (!hasRule)
        take(out.start);
    out.recurring = hasRule;

    // Exceptions: EXDATE (a date alone takes out the whole day), and the
    // instances the series cancelled or moved.
    QSet<qint64> removed;
    QSet<QDate> removedDays;
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = zonedTime(p, e);
        // A date-only EXDATE on a timed series removes every start on that local day. Any other
        // EXDATE removes one exact moment.
        if (t.is_date && !dtstart.is_date)
            removedDays.insert(QDate(t.year, t.month, t.day));
        else
            removed.insert(moment(t).toMSecsSinceEpoch());
    }
    QVector<QDateTime> moved;
    for (icalcomponent* o : overrides) {
        icalproperty* rid = icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY);
        // Every override has RECURRENCE-ID, since that is how it was classified. Its original slot
        // is always removed.
        removed.insert(moment(zonedTime(rid, o)).toMSecsSinceEpoch());
        icalproperty* st = icalcomponent_get_first_property(o, ICAL_DTSTART_PROPERTY);
        // A cancelled override, or one without DTSTART, only removes its slot. Otherwise its new
        // start is added later.
        if (icalcomponent_get_status(o) != ICAL_STATUS_CANCELLED && st)
            moved.append(moment(zonedTime(st, o)));
    }
    std::sort(starts.begin(), starts.end());
    // A start produced both by a rule and by RDATE is kept once.
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (const QDateTime& at : std::as_const(starts)) {
        if (at < m_from || at >= m_to || removed.contains(at.toMSecsSinceEpoch()))
            continue;
        if (!removedDays.isEmpty() && removedDays.contains(at.toLocalTime().date()))
            continue;
        out.yearStarts.append(at);
    }
    // Moved starts bypass the EXDATE checks and are only limited to the window.
    for (const QDateTime& at : std::as_const(moved))
        if (at >= m_from && at < m_to)
            out.yearStarts.append(at);
    std::sort(out.yearStarts.begin(), out.yearStarts.end());
}

} // namespace

Invitation Invitation::parse(const QByteArray& text, const QDateTime& now,
                             const QString& sourceName)
{
    return Reader(now, sourceName).read(text);
}

Invitation Invitation::readFile(const QString& path, const QDateTime& now)
{
    // The early size refusal applies only to regular files, whose size is known. Anything else is
    // read with MaxBytes as the limit and checked again in read().
    if (QFileInfo(path).size() > MaxBytes &&
        InputFile::kindOf(path, true) == InputFile::Kind::Regular)
        Reader(now, path).refuse(tr("the file is larger than 4 MB."));
    return parse(InputFile::read(path, MaxBytes), now, path);
}

QString Invitation::roleText(Attendee::Role role)
{
    // Required has no case of its own and falls through to the final return.
    switch (role) {
    case Attendee::Role::Chair:
        return tr("Chair");
    case Attendee::Role::Optional:
        return tr("Optional");
    case Attendee::Role::NonParticipant:
        return tr("For information");
    case Attendee::Role::Required:
        break;
    }
    return tr("Required");
}
