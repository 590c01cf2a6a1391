#include "IcalReader.h"

#include "platform/Error.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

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
    return s ? QString::fromUtf8(s).trimmed() : QString();
}

// A name on one line: libical decodes the encoded line breaks of a CN (^n).
QString oneLine(const QString& s)
{
    return s.simplified();
}

// A calendar time as a moment: a time in a zone (the file's own VTIMEZONE or
// libical's database) or in UTC as such; a floating time or a date in the
// user's own zone, as calendar programs show them.
QDateTime moment(const icaltimetype& t)
{
    if (!t.is_date && t.zone)
        return QDateTime::fromSecsSinceEpoch(
            qint64(icaltime_as_timet_with_zone(t, static_cast<const icaltimezone*>(t.zone))),
            Qt::UTC);
    const QDate date(t.year, t.month, t.day);
    const QTime time = t.is_date ? QTime(0, 0) : QTime(t.hour, t.minute, t.second);
    return QDateTime(date, time).toUTC();
}

Invitation::Attendee::Role roleOf(icalproperty* p)
{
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
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7).trimmed();
    return address;
}

QString nameOf(icalproperty* p, const QString& email)
{
    icalparameter* cn = icalproperty_get_first_parameter(p, ICAL_CN_PARAMETER);
    const QString name = cn ? oneLine(text(icalparameter_get_cn(cn))) : QString();
    return name.isEmpty() ? email : name;
}

icalparameter_cutype kindOf(icalproperty* p)
{
    icalparameter* cu = icalproperty_get_first_parameter(p, ICAL_CUTYPE_PARAMETER);
    return cu ? icalparameter_get_cutype(cu) : ICAL_CUTYPE_INDIVIDUAL;
}

// Rooms and equipment are booked as attendees too; they cost nothing.
bool isPerson(icalproperty* p)
{
    const icalparameter_cutype type = kindOf(p);
    return type != ICAL_CUTYPE_ROOM && type != ICAL_CUTYPE_RESOURCE;
}

// The lines of an event and of a time zone the import reads: a mark of
// libical on one of them refuses the file, a mark on any other line does not.
bool isNeeded(icalcomponent_kind where, const QString& property)
{
    static const QStringList eventLines = {
        QStringLiteral("DTSTART"),  QStringLiteral("DTEND"),     QStringLiteral("DURATION"),
        QStringLiteral("RRULE"),    QStringLiteral("RDATE"),     QStringLiteral("EXDATE"),
        QStringLiteral("ATTENDEE"), QStringLiteral("ORGANIZER"), QStringLiteral("RECURRENCE-ID")};
    static const QStringList zoneLines = {
        QStringLiteral("TZID"),  QStringLiteral("DTSTART"),      QStringLiteral("RRULE"),
        QStringLiteral("RDATE"), QStringLiteral("TZOFFSETFROM"), QStringLiteral("TZOFFSETTO")};
    switch (where) {
    case ICAL_VEVENT_COMPONENT:
        return eventLines.contains(property);
    case ICAL_VTIMEZONE_COMPONENT:
    case ICAL_XSTANDARD_COMPONENT:
    case ICAL_XDAYLIGHT_COMPONENT:
        return zoneLines.contains(property);
    default:
        return false;
    }
}

// The property a mark of libical speaks of: "No value for DESCRIPTION
// property", "Can't parse as DATE-TIME value in DTEND property".
QString markedProperty(const QString& mark)
{
    static const QRegularExpression named(
        QStringLiteral("\\b(?:for|in) ([A-Za-z][A-Za-z0-9-]*) property"));
    const QRegularExpressionMatch m = named.match(mark);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

class Reader
{
public:
    Reader(const QDateTime& now, const QString& sourceName,
           const std::atomic_bool* cancel = nullptr)
        : m_from(now.toUTC()), m_to(now.toUTC().toLocalTime().addMonths(12).toUTC()),
          m_source(sourceName), m_cancel(cancel)
    {
    }

    void checkCancel() const
    {
        if (m_cancel && m_cancel->load(std::memory_order_relaxed))
            throw Invitation::Cancelled{};
    }

    [[noreturn]] void refuse(const QString& reason) const
    {
        throw CorvaloError(Invitation::tr("Cannot import \"%1\": %2")
                               .arg(QDir::toNativeSeparators(m_source), reason));
    }

    Invitation read(const QByteArray& bytes);

private:
    QByteArray prepare(const QByteArray& bytes) const;
    void checkMarks(icalcomponent* root) const;
    Invitation::Event event(icalcomponent* e, const QVector<icalcomponent*>& overrides);
    void attendees(icalcomponent* e, Invitation::Event& out);
    void occurrences(icalcomponent* e, const QVector<icalcomponent*>& overrides,
                     Invitation::Event& out);
    int minutesOf(icalcomponent* e, const icaltimetype& dtstart, Invitation::Event& out);

    // The zone a TZID names: the file's own VTIMEZONE, libical's database,
    // or the IANA zone of a Windows name. Unknown: none, and a note.
    const icaltimezone* zoneNamed(const QString& tzid, icalcomponent* e, Invitation::Event& out);
    // A date-time property's value (a PERIOD's start) in its zone; a
    // floating time takes `floating`, the series' zone, when one is given.
    icaltimetype timeOf(icalproperty* p, icalcomponent* e, Invitation::Event& out,
                        const icaltimezone* floating = nullptr);

    QDateTime m_from;
    QDateTime m_to;
    QString m_source;
    const std::atomic_bool* m_cancel = nullptr;
    int m_expanded = 0; // the meetings worked out for the whole file
};

QByteArray Reader::prepare(const QByteArray& bytes) const
{
    // One pass over the lines before libical sees them: the nesting and the
    // length of an unfolded line are bounded here (libical frees nested
    // components recursively, and its line reader slows down on very long
    // lines); a byte order mark goes, and so do X-LIC-ERROR lines that an
    // earlier libical program wrote into the file: only our own reading's
    // marks count.
    QByteArray out;
    out.reserve(bytes.size());
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int depth = 0;
    int events = 0;
    int lineNumber = 0;
    while (pos < bytes.size()) {
        const qsizetype begin = pos;
        qsizetype length = 0;
        const int firstLine = lineNumber + 1;
        // A line and its continuation lines (starting with a space or a tab).
        do {
            qsizetype eol = bytes.indexOf('\n', pos);
            if (eol < 0)
                eol = bytes.size();
            length += eol - pos;
            pos = eol + 1;
            ++lineNumber;
        } while (pos < bytes.size() && (bytes[pos] == ' ' || bytes[pos] == '\t'));
        pos = std::min(pos, bytes.size());
        const QByteArray head = bytes.mid(begin, std::min<qsizetype>(pos - begin, 80));
        qsizetype nameEnd = 0;
        while (nameEnd < head.size() && head[nameEnd] != ':' && head[nameEnd] != ';' &&
               head[nameEnd] != '\r' && head[nameEnd] != '\n')
            ++nameEnd;
        const QByteArray name = head.left(nameEnd).trimmed().toUpper();
        if (length > Invitation::MaxLineBytes)
            refuse(Invitation::tr("line %1 (%2) is longer than %3 KB.")
                       .arg(QLocale().toString(firstLine), QString::fromUtf8(name.left(40)),
                            QLocale().toString(Invitation::MaxLineBytes / 1024)));
        if (name == "X-LIC-ERROR")
            continue;
        if (name == "BEGIN") {
            if (++depth > Invitation::MaxNesting)
                refuse(Invitation::tr("its parts are nested more than %1 deep.")
                           .arg(QLocale().toString(Invitation::MaxNesting)));
            if (head.mid(nameEnd + 1).trimmed().toUpper().startsWith("VEVENT") &&
                ++events > Invitation::MaxEvents)
                refuse(Invitation::tr("it holds more than %1 events.")
                           .arg(QLocale().toString(Invitation::MaxEvents)));
        } else if (name == "END") {
            depth = std::max(0, depth - 1);
        }
        out.append(bytes.constData() + begin, pos - begin);
    }
    return out;
}

void Reader::checkMarks(icalcomponent* root) const
{
    // Every component, without recursion: the nesting is bounded, but a walk
    // of our own never follows the file's depth on the stack.
    QVector<icalcomponent*> pending{root};
    while (!pending.isEmpty()) {
        icalcomponent* c = pending.takeLast();
        const icalcomponent_kind kind = icalcomponent_isa(c);
        for (icalproperty* err = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); err;
             err = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
            const QString mark = text(icalproperty_get_xlicerror(err));
            const QString property = markedProperty(mark);
            if (!isNeeded(kind, property))
                continue;
            if (kind == ICAL_VEVENT_COMPONENT)
                refuse(Invitation::tr("the %1 line of the meeting \"%2\" cannot be read (%3).")
                           .arg(property, text(icalcomponent_get_summary(c)), mark));
            refuse(Invitation::tr("the %1 line of a time zone cannot be read (%2).")
                       .arg(property, mark));
        }
        for (icalcomponent* child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); child;
             child = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
            pending.append(child);
    }
}

Invitation Reader::read(const QByteArray& bytes)
{
    if (bytes.size() > Invitation::MaxBytes)
        refuse(Invitation::tr("the file is larger than 4 MB."));
    if (bytes.contains('\0'))
        refuse(Invitation::tr("it is not a calendar file."));
    const QByteArray prepared = prepare(bytes);
    icalerror_set_errors_are_fatal(0);
    icalerror_clear_errno();
    Component root(icalparser_parse_string(prepared.constData()));
    if (!root)
        refuse(Invitation::tr("it is not a calendar file."));
    // Several calendars one after another (a mail thread saved whole) come
    // as one root holding them all.
    QVector<icalcomponent*> calendars;
    QVector<icalcomponent*> found;
    switch (icalcomponent_isa(root.get())) {
    case ICAL_VEVENT_COMPONENT:
        found.append(root.get());
        break;
    case ICAL_VCALENDAR_COMPONENT:
        calendars.append(root.get());
        break;
    case ICAL_XROOT_COMPONENT:
        for (icalcomponent* c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.append(c);
        break;
    default:
        break;
    }
    if (calendars.isEmpty() && found.isEmpty())
        refuse(Invitation::tr("it is not a calendar file."));
    checkMarks(root.get());
    for (icalcomponent* cal : std::as_const(calendars))
        for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT))
            found.append(e);

    // The events in the file's order; the instances a series moved or
    // cancelled (RECURRENCE-ID) belong to their series, and of two versions
    // of one instance the later (higher SEQUENCE, else later in the file)
    // stands. An instance whose series is not in the file is a meeting of
    // its own, as organizers send a moved meeting.
    QVector<icalcomponent*> masters;
    QSet<QString> masterUids;
    QVector<icalcomponent*> moved;
    QHash<QString, qsizetype> movedAt; // uid and instance: index in `moved`
    for (icalcomponent* e : std::as_const(found)) {
        icalproperty* rid = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
        const QString uid = text(icalcomponent_get_uid(e));
        if (!rid) {
            masters.append(e);
            masterUids.insert(uid);
            continue;
        }
        const icaltimetype at = icalproperty_get_recurrenceid(rid);
        const QString key = uid + QLatin1Char('\n') +
                            QString::fromLatin1(icaltime_as_ical_string(at)) +
                            QString::fromUtf8(icalproperty_get_parameter_as_string(rid, "TZID"));
        const auto known = movedAt.constFind(key);
        if (known == movedAt.cend()) {
            movedAt.insert(key, moved.size());
            moved.append(e);
        } else if (icalcomponent_get_sequence(e) >= icalcomponent_get_sequence(moved[*known])) {
            moved[*known] = e;
        }
    }
    QHash<QString, QVector<icalcomponent*>> overrides;
    QVector<icalcomponent*> events;
    for (icalcomponent* e : std::as_const(found)) {
        if (!icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY)) {
            events.append(e);
        } else if (moved.contains(e)) {
            const QString uid = text(icalcomponent_get_uid(e));
            if (masterUids.contains(uid))
                overrides[uid].append(e);
            else
                events.append(e);
        }
    }
    if (events.isEmpty())
        refuse(Invitation::tr("it holds no meeting."));
    Invitation out;
    for (icalcomponent* e : std::as_const(events)) {
        checkCancel();
        const bool series = !icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
        out.events.append(event(e, series ? overrides.value(text(icalcomponent_get_uid(e)))
                                          : QVector<icalcomponent*>()));
    }
    return out;
}

const icaltimezone* Reader::zoneNamed(const QString& tzid, icalcomponent* e, Invitation::Event& out)
{
    const QByteArray name = tzid.trimmed().toUtf8();
    if (icalcomponent* cal = icalcomponent_get_parent(e))
        if (icaltimezone* z = icalcomponent_get_timezone(cal, name.constData()))
            return z;
    // libical opens a file under the system's zoneinfo folder for a name its
    // list lacks: only a zone's name goes there, never a path that leaves it
    // (a FIFO named by the file would stop the read for good).
    const auto builtin = [](const QByteArray& zone) -> icaltimezone* {
        static const QRegularExpression zoneName(
            QStringLiteral("^[A-Za-z][A-Za-z0-9_+-]*(/[A-Za-z0-9_+-]+)*$"));
        if (zone.size() > 64 || !zoneName.match(QString::fromLatin1(zone)).hasMatch())
            return nullptr;
        return icaltimezone_get_builtin_timezone(zone.constData());
    };
    if (icaltimezone* z = builtin(name))
        return z;
    // A zone under a program's prefix ("/mozilla.org/20070129_1/Europe/Berlin").
    for (qsizetype slash = name.indexOf('/'); slash >= 0 && slash + 1 < name.size();
         slash = name.indexOf('/', slash + 1))
        if (icaltimezone* z = builtin(name.mid(slash + 1)))
            return z;
    // Outlook and Exchange write Windows names ("W. Europe Standard Time").
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(name);
    if (!iana.isEmpty())
        if (icaltimezone* z = builtin(iana))
            return z;
    const QString note =
        Invitation::tr("The time zone \"%1\" is not known; its times were taken as this "
                       "computer's time.")
            .arg(tzid.trimmed());
    if (!out.notes.contains(note))
        out.notes.append(note);
    return nullptr;
}

icaltimetype Reader::timeOf(icalproperty* p, icalcomponent* e, Invitation::Event& out,
                            const icaltimezone* floating)
{
    icalvalue* v = p ? icalproperty_get_value(p) : nullptr;
    if (!v)
        return icaltime_null_time();
    icaltimetype t = icaltime_null_time();
    switch (icalvalue_isa(v)) {
    case ICAL_DATE_VALUE:
        t = icalvalue_get_date(v);
        break;
    case ICAL_DATETIME_VALUE:
        t = icalvalue_get_datetime(v);
        break;
    case ICAL_DATETIMEPERIOD_VALUE: {
        const icaldatetimeperiodtype dp = icalvalue_get_datetimeperiod(v);
        t = icaltime_is_null_time(dp.time) ? dp.period.start : dp.time;
        break;
    }
    case ICAL_PERIOD_VALUE:
        t = icalvalue_get_period(v).start;
        break;
    default:
        return icaltime_null_time();
    }
    if (t.is_date || icaltime_is_utc(t))
        return t;
    if (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
        t.zone = zoneNamed(text(icalparameter_get_tzid(tzid)), e, out);
    else
        t.zone = floating;
    return t;
}

int Reader::minutesOf(icalcomponent* e, const icaltimetype& dtstart, Invitation::Event& out)
{
    // Between instants: DTEND in its own zone, across a change of clocks.
    qint64 seconds = 0;
    if (icalproperty* end = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY)) {
        const icaltimetype dtend =
            timeOf(end, e, out, static_cast<const icaltimezone*>(dtstart.zone));
        if (icaltime_is_null_time(dtend))
            return 0;
        if (dtstart.is_date && dtend.is_date)
            seconds = QDate(dtstart.year, dtstart.month, dtstart.day)
                          .daysTo(QDate(dtend.year, dtend.month, dtend.day)) *
                      86400;
        else
            seconds = moment(dtstart).secsTo(moment(dtend));
    } else if (icalproperty* d = icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype length = icalproperty_get_duration(d);
        seconds = icaldurationtype_is_bad_duration(length) ? 0 : icaldurationtype_as_int(length);
    } else if (dtstart.is_date) {
        seconds = 86400;
    }
    return int(std::lround(std::clamp<qint64>(seconds, 0, 366 * 86400) / 60.0));
}

Invitation::Event Reader::event(icalcomponent* e, const QVector<icalcomponent*>& overrides)
{
    Invitation::Event out;
    out.summary = oneLine(text(icalcomponent_get_summary(e)));
    out.uid = text(icalcomponent_get_uid(e));
    icalproperty* start = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
    if (!start)
        refuse(Invitation::tr("the meeting \"%1\" has no start.").arg(out.summary));
    const icaltimetype dtstart = timeOf(start, e, out);
    if (icaltime_is_null_time(dtstart) || !icaltime_is_valid_time(dtstart))
        refuse(Invitation::tr("the meeting \"%1\" has no valid start.").arg(out.summary));
    out.start = moment(dtstart);
    out.minutes = minutesOf(e, dtstart, out);
    attendees(e, out);
    occurrences(e, overrides, out);
    return out;
}

void Reader::attendees(icalcomponent* e, Invitation::Event& out)
{
    // The organizer comes first and is there; listed again as an attendee,
    // the entry counts once.
    QSet<QString> seen;
    int invited = 0;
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
        a.group = kindOf(p) == ICAL_CUTYPE_GROUP || kindOf(p) == ICAL_CUTYPE_UNKNOWN;
        icalparameter* ps = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER);
        const icalparameter_partstat status =
            ps ? icalparameter_get_partstat(ps) : ICAL_PARTSTAT_NEEDSACTION;
        a.status = ps ? text(icalparameter_enum_to_string(int(status))) : QString();
        // Who delegated comes no more: the delegate is listed in their place.
        a.present = status != ICAL_PARTSTAT_DECLINED && status != ICAL_PARTSTAT_DELEGATED &&
                    a.role != Invitation::Attendee::Role::NonParticipant;
        const QString key = a.email.toCaseFolded();
        if (!key.isEmpty() && seen.contains(key)) {
            // The organizer's own entry: the reply is the organizer's.
            for (Invitation::Attendee& known : out.attendees)
                if (known.organizer && known.email.toCaseFolded() == key)
                    known.status = a.status;
            continue;
        }
        if (!key.isEmpty())
            seen.insert(key);
        if (++invited > Invitation::MaxAttendees)
            refuse(Invitation::tr("the meeting \"%1\" has more than %2 attendees.")
                       .arg(out.summary, QLocale().toString(Invitation::MaxAttendees)));
        if (a.group)
            out.notes.append(
                Invitation::tr("\"%1\" may be a group or a list; it is counted as one person.")
                    .arg(a.name));
        out.attendees.append(a);
    }
}

void Reader::occurrences(icalcomponent* e, const QVector<icalcomponent*>& overrides,
                         Invitation::Event& out)
{
    const icaltimetype dtstart =
        timeOf(icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY), e, out);
    const auto* zone = static_cast<const icaltimezone*>(dtstart.zone);
    QVector<QDateTime> starts;
    int expanded = 0;
    const auto take = [&](const QDateTime& at) {
        checkCancel();
        if (++expanded > Invitation::MaxOccurrences)
            refuse(Invitation::tr("the meeting \"%1\" recurs more than %2 times.")
                       .arg(out.summary, QLocale().toString(Invitation::MaxOccurrences)));
        if (++m_expanded > Invitation::MaxExpansion)
            refuse(Invitation::tr("its meetings recur more than %1 times together.")
                       .arg(QLocale().toString(Invitation::MaxExpansion)));
        starts.append(at);
    };

    bool hasRule = false;
    bool hasDates = false;
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY)) {
        hasRule = true;
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE)
            refuse(Invitation::tr("the meeting \"%1\" has a repeat rule that cannot be read.")
                       .arg(out.summary));
        // libical finds the next meeting of such a rule second by second or
        // minute by minute: every second of a 29 February, every minute of
        // the 366th day, take it minutes to hours for one file.
        const auto used = [](const short* by) { return by[0] != ICAL_RECURRENCE_ARRAY_MAX; };
        // A weekday with a position ("-1SU", the last Sunday) has no meaning
        // by the minute or the hour: libical never finds one and walks on.
        bool placedDay = false;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            placedDay = placedDay || icalrecurrencetype_day_position(rule.by_day[i]) != 0;
        const bool sparse = used(rule.by_month) || used(rule.by_month_day) ||
                            used(rule.by_year_day) || used(rule.by_week_no) ||
                            used(rule.by_set_pos) || placedDay;
        if (rule.freq == ICAL_SECONDLY_RECURRENCE ||
            ((rule.freq == ICAL_MINUTELY_RECURRENCE || rule.freq == ICAL_HOURLY_RECURRENCE) &&
             sparse))
            refuse(Invitation::tr("the meeting \"%1\" repeats by the second, or by the minute or "
                                  "hour on chosen days of the year; such a rule is not read.")
                       .arg(out.summary));
        // An all-day series ends on the day its UNTIL falls on here, where
        // a program wrote the end of that day as a time in UTC.
        if (dtstart.is_date && !icaltime_is_null_time(rule.until) && !rule.until.is_date) {
            const QDate last = moment(rule.until).toLocalTime().date();
            rule.until = icaltime_null_time();
            rule.until.year = last.year();
            rule.until.month = last.month();
            rule.until.day = last.day();
            rule.until.is_date = 1;
        }
        icalerror_clear_errno();
        Iterator it(icalrecur_iterator_new(rule, dtstart));
        if (!it) {
            // A rule that no day matches (the 30th of February): a series
            // without meetings, not a damaged file.
            const QString note = Invitation::tr("The repeat rule of \"%1\" matches no day; it "
                                                "has no meetings.")
                                     .arg(out.summary);
            if (!out.notes.contains(note))
                out.notes.append(note);
            continue;
        }
        // A rule without a count can start near where the year does, so a
        // series begun long ago is not walked from its beginning. The start
        // handed over is the wall time a day early in the series' own zone:
        // what comes before the year is left out below.
        if (rule.count == 0 && out.start < m_from) {
            const QDateTime early = m_from.addDays(-1);
            icaltimetype from = icaltime_null_time();
            if (zone && !dtstart.is_date) {
                from = icaltime_from_timet_with_zone(time_t(early.toSecsSinceEpoch()), 0,
                                                     const_cast<icaltimezone*>(zone));
            } else {
                const QDateTime local = icaltime_is_utc(dtstart) ? early : early.toLocalTime();
                from.year = local.date().year();
                from.month = local.date().month();
                from.day = local.date().day();
                from.hour = local.time().hour();
                from.minute = local.time().minute();
                from.second = local.time().second();
            }
            from.zone = dtstart.zone;
            from.is_date = dtstart.is_date;
            if (from.is_date)
                from.hour = from.minute = from.second = 0;
            if (!icalrecur_iterator_set_start(it.get(), from))
                it.reset(icalrecur_iterator_new(rule, dtstart));
        }
        for (icaltimetype t = icalrecur_iterator_next(it.get()); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it.get())) {
            checkCancel();
            t.zone = dtstart.zone;
            const QDateTime at = moment(t);
            if (at >= m_to)
                break;
            take(at);
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY)) {
        hasDates = true;
        const icaltimetype t = timeOf(p, e, out, zone);
        if (!icaltime_is_null_time(t))
            take(moment(t));
    }
    // The start is the first meeting of a series of dates, and the only one
    // of a single meeting.
    if (!hasRule)
        take(out.start);
    out.recurring = hasRule || hasDates;

    // Exceptions: EXDATE (a date alone takes out the whole day; a floating
    // time is in the series' zone), and the instances the series cancelled
    // or moved.
    QSet<qint64> removed;
    QSet<QDate> removedDays;
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = timeOf(p, e, out, zone);
        if (icaltime_is_null_time(t))
            continue;
        if (t.is_date && !dtstart.is_date)
            removedDays.insert(QDate(t.year, t.month, t.day));
        else
            removed.insert(moment(t).toMSecsSinceEpoch());
    }
    QVector<QDateTime> moved;
    for (icalcomponent* o : overrides) {
        icalproperty* rid = icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY);
        removed.insert(moment(timeOf(rid, o, out, zone)).toMSecsSinceEpoch());
        icalproperty* st = icalcomponent_get_first_property(o, ICAL_DTSTART_PROPERTY);
        const icaltimetype at = timeOf(st, o, out, zone);
        if (icalcomponent_get_status(o) != ICAL_STATUS_CANCELLED && !icaltime_is_null_time(at))
            moved.append(moment(at));
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (const QDateTime& at : std::as_const(starts)) {
        if (at < m_from || at >= m_to || removed.contains(at.toMSecsSinceEpoch()))
            continue;
        if (!removedDays.isEmpty() && removedDays.contains(at.toLocalTime().date()))
            continue;
        out.yearStarts.append(at);
    }
    for (const QDateTime& at : std::as_const(moved))
        if (at >= m_from && at < m_to)
            out.yearStarts.append(at);
    std::sort(out.yearStarts.begin(), out.yearStarts.end());
}

} // namespace

Invitation IcalReader::parse(const QByteArray& text, const QDateTime& now,
                             const QString& sourceName, const std::atomic_bool* cancel) const
{
    return Reader(now, sourceName, cancel).read(text);
}
