// The live page: shows the meter's figures as the program sends them. The
// program formats and translates every text; the page only places them.
//
// Data: snapshot.json once, then the event stream "events", whose every
// message is the same JSON as the snapshot. Both addresses are relative, so
// the page works wherever it is served from.
//
// For the tests, the root element carries what the page last showed:
// data-seq (the snapshot's sequence number), data-state, data-warning,
// data-connected ("true" / "false"), data-ended ("true" once the program
// stopped sharing), data-layout (the layout asked for), data-shown (the
// layout shown: compact where the full one does not fit), data-projection
// (the projected end's warning, when there is one) and data-summary ("true"
// while the last run's summary shows).
//
// The address's options, each with its default when left out:
//   layout=full|compact|overlay       full
//   show=time,cost,item,state         all four: the parts shown, in any order
//   corner=bottom-left|bottom-right|top-left|top-right
//                                     bottom-left: where the overlay sits
//   scale=0.25 ... 4                  1: the figures' size, times this
//   theme=light|dark                  the system's choice
//   stopped=hide                      shown: nothing at all while stopped
(function () {
    'use strict';

    var root = document.documentElement;
    var layouts = ['full', 'compact', 'overlay'];
    var states = ['running', 'paused', 'stopped'];
    var warnings = ['none', 'near', 'over'];

    // The layout is chosen before the first paint (this script is not
    // deferred), so the overlay is transparent from the start.
    var params = new URLSearchParams(window.location.search);
    var layout = params.get('layout');
    if (layouts.indexOf(layout) < 0) {
        layout = 'full';
    }
    root.classList.add('layout-' + layout);

    var parts = ['time', 'cost', 'item', 'state'];
    var wanted = {};
    var shownParts = params.get('show');
    parts.forEach(function (p) {
        wanted[p] = shownParts === null || shownParts.split(',').indexOf(p) >= 0;
        root.classList.toggle('without-' + p, !wanted[p]);
    });
    var corners = ['bottom-left', 'bottom-right', 'top-left', 'top-right'];
    root.classList.add('corner-' + (corners.indexOf(params.get('corner')) >= 0 ?
        params.get('corner') : 'bottom-left'));
    var scale = Number(params.get('scale'));
    if (params.get('scale') !== null && isFinite(scale) && scale >= 0.25 && scale <= 4) {
        root.style.setProperty('--scale', String(scale));
    }
    root.classList.toggle('hide-stopped', params.get('stopped') === 'hide');
    // Light or dark as asked, else as the system says, also when it changes.
    var theme = params.get('theme');
    if (theme === 'light' || theme === 'dark') {
        root.dataset.themeAsked = theme;
    }
    var darkSystem = window.matchMedia('(prefers-color-scheme: dark)');
    function showTheme() {
        var dark = theme === 'dark' || (theme !== 'light' && darkSystem.matches);
        root.classList.toggle('theme-dark', dark);
        root.classList.toggle('theme-light', !dark);
    }
    showTheme();
    if (darkSystem.addEventListener) {
        darkSystem.addEventListener('change', showTheme);
    }
    root.classList.add('waiting');
    root.dataset.shown = layout;
    root.dataset.layout = layout;
    root.dataset.connected = 'false';

    var el = {};
    var labels = {};
    var lastSeq = -1;
    var shown = null; // what the page last showed, for announcements and fitting
    var fitKey = '';
    var source = null;
    var lost = false; // the stream broke and has not come back yet
    var retryDelay = 0;
    var retryTimer = 0;

    function text(value) {
        return value === null || value === undefined ? '' : String(value);
    }

    function oneOf(value, allowed) {
        return allowed.indexOf(value) >= 0 ? value : '';
    }

    function setText(node, value) {
        if (node.textContent !== value) {
            node.textContent = value;
        }
    }

    function setClass(prefix, value, allowed) {
        allowed.forEach(function (v) {
            root.classList.toggle(prefix + v, v === value);
        });
    }

    // Shrinks a figure whose text is wider than its room, so nothing is cut:
    // the style sheet gives each figure the largest size the window allows,
    // and --shrink (at most 1) scales it down to the width of its text. The
    // room is the box's own width unless given.
    function fit(box, room) {
        box.style.setProperty('--shrink', '1');
        var natural = box.scrollWidth;
        if (room === undefined) {
            room = box.clientWidth;
        }
        if (natural > room && natural > 0) {
            box.style.setProperty('--shrink', String(Math.floor((room / natural) * 995) / 1000));
        }
    }

    // The one line of the compact layouts: the window's width less the
    // page's padding and the state badge beside the figures.
    function lineRoom() {
        var style = window.getComputedStyle(el.meter);
        var room = document.documentElement.clientWidth - parseFloat(style.paddingLeft) -
            parseFloat(style.paddingRight);
        if (el.state.getClientRects().length > 0) {
            room -= el.state.getBoundingClientRect().width + parseFloat(style.columnGap);
        }
        return Math.max(0, room);
    }

    function fitLine() {
        fit(el.figures, lineRoom());
    }

    function showLayout(shown) {
        layouts.forEach(function (l) {
            root.classList.toggle('layout-' + l, l === shown);
        });
        root.dataset.shown = shown;
    }

    // The full layout where it fits; a window too low or narrow for it (a
    // strip along the screen's edge) shows the compact line instead.
    function fitAll() {
        if (layout !== 'full') {
            fitLine();
            return;
        }
        showLayout('full');
        fit(el.time.parentNode);
        fit(el.cost.parentNode);
        fit(el.itemFigures);
        var page = document.scrollingElement || root;
        var tooSmall = el.figures.scrollHeight > el.figures.clientHeight + 1 ||
            page.scrollHeight > window.innerHeight + 1;
        if (tooSmall) {
            showLayout('compact');
            fitLine();
        }
    }

    // Refits only when a text's length changed (the figures tick every second
    // with the same length) or the window was resized.
    function refitIfNeeded() {
        var key = [el.time.textContent.length, el.cost.textContent.length,
            el.itemBudget.textContent.length, el.itemActual.textContent.length,
            el.itemCost.textContent.length, el.costFigure.hidden, el.item.hidden,
            el.itemCostFigure.hidden, el.state.textContent,
            el.speakingBars.children.length, el.itemProjection.textContent.length,
            el.summary.hidden, el.summaryLines.childElementCount].join('/');
        if (key !== fitKey) {
            fitKey = key;
            fitAll();
        }
    }

    function announce(message) {
        if (message) {
            // Emptied first, so the same words said again are read again.
            el.announce.textContent = '';
            window.setTimeout(function () {
                el.announce.textContent = message;
            }, 50);
        }
    }

    // Greyed only once the stream was lost; while the page first connects the
    // status line alone says it is waiting.
    function showConnected(connected) {
        lost = !connected;
        root.dataset.connected = connected ? 'true' : 'false';
        root.classList.toggle('disconnected', lost && shown !== null);
        el.status.hidden = connected;
    }

    function showLabels(l) {
        labels = {
            title: text(l.title) || 'Corvalo',
            time: text(l.time),
            cost: text(l.cost),
            budget: text(l.budget),
            actual: text(l.actual),
            disconnected: text(l.disconnected)
        };
        setText(el.title, labels.title);
        setText(el.timeLabel, labels.time);
        setText(el.costLabel, labels.cost);
        setText(el.itemCostLabel, labels.cost);
        setText(el.budgetLabel, labels.budget);
        setText(el.actualLabel, labels.actual);
        labels.ended = text(l.ended);
        setText(el.speakingHeading, text(l.speaking));
        if (labels.disconnected && !root.classList.contains('ended')) {
            setText(el.status, labels.disconnected);
        }
    }

    function showItem(item) {
        el.item.hidden = !item;
        if (!item) {
            setClass('warning-', '', warnings);
            delete root.dataset.warning;
            return {key: '', warning: '', warningText: ''};
        }
        var title = text(item.title);
        var warning = oneOf(item.warning, warnings) || 'none';
        var warningText = text(item.warningText);
        setText(el.itemHeading, text(item.heading));
        setText(el.itemTitle, title);
        el.itemTitle.title = title;
        setText(el.itemWarning, warningText);
        el.itemWarning.hidden = warningText === '';
        setText(el.itemBudget, text(item.budget));
        setText(el.itemActual, text(item.actual));
        setText(el.itemCost, text(item.cost));
        el.itemCostFigure.hidden = text(item.cost) === '';
        setClass('warning-', warning, warnings);
        root.dataset.warning = warning;
        return {
            key: text(item.number) + '\n' + title,
            heading: text(item.heading),
            title: title,
            warning: warning,
            warningText: warningText
        };
    }

    // The speaking shares, when the meter's user lets the page show them:
    // whole percentages, largest first, never a name.
    function showSpeaking(shares) {
        var valid = Array.isArray(shares) ? shares.filter(function (share) {
            return typeof share === 'number' && isFinite(share);
        }).map(function (share) {
            return Math.min(100, Math.max(0, Math.round(share)));
        }) : [];
        el.speaking.hidden = valid.length === 0;
        root.classList.toggle('with-speaking', valid.length > 0);
        var bars = el.speakingBars;
        while (bars.children.length > valid.length) {
            bars.removeChild(bars.lastChild);
        }
        while (bars.children.length < valid.length) {
            var li = document.createElement('li');
            li.className = 'speaking-share';
            var bar = document.createElement('span');
            bar.className = 'speaking-bar';
            var fill = document.createElement('span');
            fill.className = 'speaking-fill';
            bar.appendChild(fill);
            var figure = document.createElement('span');
            figure.className = 'speaking-figure';
            li.appendChild(bar);
            li.appendChild(figure);
            bars.appendChild(li);
        }
        valid.forEach(function (share, i) {
            var li = bars.children[i];
            li.firstChild.firstChild.style.width = share + '%';
            setText(li.lastChild, share + '\u00a0%');
        });
    }

    // The time of day the agenda run ends at its present pace, amber or red
    // as the program says.
    function showProjection(projection) {
        var shownText = projection ? text(projection.text) : '';
        setText(el.itemProjection, shownText);
        el.itemProjection.hidden = shownText === '';
        var warning = projection ? oneOf(projection.warning, warnings) || 'none' : '';
        setClass('projection-', warning, warnings);
        if (warning) {
            root.dataset.projection = warning;
        } else {
            delete root.dataset.projection;
        }
    }

    // The last run's summary, while the meter is stopped: lines the program wrote.
    function showSummary(summary) {
        var lines = summary && Array.isArray(summary.lines) ? summary.lines : [];
        el.summary.hidden = !summary;
        root.dataset.summary = summary ? 'true' : 'false';
        setText(el.summaryHeading, summary ? text(summary.heading) : '');
        var key = lines.map(text).join('\n');
        if (el.summaryLines.dataset.key !== key) {
            el.summaryLines.dataset.key = key;
            el.summaryLines.textContent = '';
            lines.forEach(function (line) {
                var li = document.createElement('li');
                li.textContent = text(line);
                el.summaryLines.appendChild(li);
            });
        }
    }

    // What a screen reader hears: the state and the agenda item when they
    // change, never the ticking figures.
    function changes(before, now) {
        if (!before) {
            return '';
        }
        var said = [];
        if (now.state !== before.state) {
            said.push(now.stateText);
        }
        if (now.item.key !== before.item.key && now.item.key !== '') {
            said.push(now.item.heading + ': ' + now.item.title);
        }
        if (now.item.key !== '' && (now.item.warning !== before.item.warning ||
                                    now.item.key !== before.item.key)) {
            if (now.item.warningText) {
                said.push(now.item.warningText);
            }
        }
        return said.join('. ');
    }

    function show(data) {
        if (data.lang) {
            root.lang = text(data.lang);
        }
        showLabels(data.labels || {});

        var state = oneOf(data.state, states);
        var stateText = text(data.stateText);
        setClass('state-', state, states);
        root.dataset.state = state;
        setText(el.state, stateText);
        el.state.hidden = stateText === '';

        var time = text(data.time);
        var cost = text(data.cost);
        setText(el.time, time);
        setText(el.cost, cost);
        el.costFigure.hidden = cost === '';
        root.classList.toggle('with-cost', cost !== '' && wanted.cost);
        // The last run's summary takes the item's room, and the figures make way alike.
        root.classList.toggle('with-item', (!!data.item || !!data.summary) && wanted.item);
        document.title = labels.title + ' \u2013 ' + time;

        showSpeaking(data.speaking);
        showProjection(data.projection);
        showSummary(data.summary);
        var now = {state: state, stateText: stateText, item: showItem(data.item)};
        announce(changes(shown, now));
        shown = now;

        root.classList.remove('waiting');
        root.classList.toggle('disconnected', lost);
        root.dataset.seq = String(data.seq);
        refitIfNeeded();
    }

    // A snapshot may arrive after a newer event of the stream: the stream wins.
    function take(data, fromStream) {
        if (!data || typeof data !== 'object') {
            return;
        }
        var seq = typeof data.seq === 'number' ? data.seq : -1;
        if (!fromStream && seq < lastSeq) {
            return;
        }
        lastSeq = seq;
        show(data);
    }

    function fetchSnapshot() {
        window.fetch('snapshot.json', {cache: 'no-store'})
            .then(function (response) {
                return response.ok ? response.json() : null;
            })
            .then(function (data) {
                take(data, false);
            })
            .catch(function () {
                // The stream says when the meter is back.
            });
    }

    // The program stopped sharing: the page says so (an overlay shows
    // nothing), and looks again now and then, for the next sharing.
    function showEnded() {
        source.close();
        showConnected(false);
        root.classList.add('ended');
        root.dataset.ended = 'true';
        if (labels.ended) {
            setText(el.status, labels.ended);
        }
        announce(labels.ended);
        if (!retryTimer) {
            retryDelay = 30000;
            retryTimer = window.setTimeout(connect, retryDelay);
        }
    }

    function connect() {
        retryTimer = 0;
        source = new window.EventSource('events');
        source.addEventListener('ended', showEnded);
        source.onopen = function () {
            retryDelay = 0;
            root.classList.remove('ended');
            delete root.dataset.ended;
            if (labels.disconnected) {
                setText(el.status, labels.disconnected);
            }
            // A program started anew counts from the beginning again.
            lastSeq = -1;
            showConnected(true);
            fetchSnapshot();
        };
        source.onmessage = function (event) {
            var data;
            try {
                data = JSON.parse(event.data);
            } catch (e) {
                return;
            }
            take(data, true);
            showConnected(true);
        };
        source.onerror = function () {
            showConnected(false);
            // The browser reconnects by itself after a network error, but
            // gives up on a refusal (the viewers are full, the sharing ended):
            // try again, less and less often.
            if (source.readyState === window.EventSource.CLOSED && !retryTimer) {
                source.close();
                retryDelay = Math.min(retryDelay ? retryDelay * 2 : 2000, 30000);
                retryTimer = window.setTimeout(connect, retryDelay);
            }
        };
    }

    function start() {
        [['title', 'title'], ['state', 'state'], ['status', 'status'], ['announce', 'announce'],
         ['time', 'time'], ['cost', 'cost'], ['costFigure', 'cost-figure'],
         ['timeLabel', 'time-label'], ['costLabel', 'cost-label'], ['item', 'item'],
         ['itemHeading', 'item-heading'], ['itemTitle', 'item-title'],
         ['itemWarning', 'item-warning'], ['itemBudget', 'item-budget'],
         ['itemActual', 'item-actual'], ['itemCost', 'item-cost'],
         ['itemCostFigure', 'item-cost-figure'], ['itemCostLabel', 'item-cost-label'],
         ['budgetLabel', 'budget-label'], ['actualLabel', 'actual-label'],
         ['speaking', 'speaking'], ['speakingHeading', 'speaking-heading'],
         ['speakingBars', 'speaking-bars'],
         ['itemProjection', 'item-projection'], ['summary', 'summary'],
         ['summaryHeading', 'summary-heading'], ['summaryLines', 'summary-lines']]
            .forEach(function (pair) {
                el[pair[0]] = document.getElementById(pair[1]);
            });
        el.meter = document.querySelector('.meter');
        el.figures = document.querySelector('.figures');
        el.itemFigures = document.querySelector('.item-figures');

        window.addEventListener('resize', function () {
            fitKey = '';
            refitIfNeeded();
        });
        fitAll();
        fetchSnapshot();
        connect();
    }

    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', start);
    } else {
        start();
    }
}());
