-- Tables of a municipality's accounting database for one financial year, as the
-- statements read them. Widths follow the statements' result fields and the outputs of
-- the procedures the program installs (a longer value would make those fail).
--
-- Money columns: the ones the statements read as floating values or cast back to two
-- decimals before comparing (appropriations, commitments and everything paid or moved
-- through the banks) are DOUBLE PRECISION; every other amount is NUMERIC(15,2).
-- All generated amounts are whole cents.
--
-- A column name is kept out of a table when a statement joins that table with another
-- one holding the same name unqualified: DESDIS has no VALOR, DTLAN, VADEM, TPEM,
-- PKEMPA, LICIT or DATAE; RECDIS has no VAREC, DTLAN, MES or ATUAL; DESFOR has no
-- VADEM, TPEM, PKEMPA or LICIT; VINCODIGO has no DATAE; CONPLA_TCE has no binding.

-- Client record: exactly one row.
CREATE TABLE CADCLI (
    CGC        VARCHAR(18) NOT NULL PRIMARY KEY,
    CLNT1      VARCHAR(35),
    CLNT2      VARCHAR(70),
    CLNT3      VARCHAR(30),
    CID        VARCHAR(30),
    ENDERE     VARCHAR(30),
    MEXER      VARCHAR(4),
    PRE        VARCHAR(30), PREN VARCHAR(30),
    CON        VARCHAR(30), CONN VARCHAR(30),
    DFI        VARCHAR(30), DFIN VARCHAR(30),
    TES        VARCHAR(30), TESN VARCHAR(30),
    ODE        VARCHAR(30), ODEN VARCHAR(30),
    ALM        VARCHAR(30), ALMN VARCHAR(30),
    SEC        VARCHAR(30), SECN VARCHAR(30),
    PES        VARCHAR(30), PESN VARCHAR(30),
    LAN        VARCHAR(30), LANN VARCHAR(30),
    AUTORIZN   VARCHAR(30), AUTORIZC VARCHAR(30),
    CONTABN    VARCHAR(30), CONTABC VARCHAR(30),
    CADAUT     VARCHAR(1), EMPREQ VARCHAR(1), TIMB VARCHAR(1), CORZER VARCHAR(1),
    PRINTEMP   VARCHAR(1), RECMAT VARCHAR(1), FORNEC VARCHAR(1), PROC VARCHAR(1),
    ALTANTER   VARCHAR(1), ALMOXARIFE VARCHAR(1), ALMOLIC VARCHAR(1), ALMOEMP VARCHAR(1),
    RESTO      VARCHAR(1),
    VIEM       SMALLINT, TAFO SMALLINT, MFIO SMALLINT, NOVVEL SMALLINT,
    TIPIMP     VARCHAR(2),
    MVM        DOUBLE PRECISION, DEPEDU DOUBLE PRECISION,
    DTMOE      TIMESTAMP,
    ORCAMENTO  VARCHAR(10),
    EST        VARCHAR(2), ESTADO VARCHAR(15),
    EMPPADRAO  VARCHAR(30), SUBPADRAO VARCHAR(30),
    RODAPE     VARCHAR(160),
    -- Maintenance lock of the accounting system: "S" while locked, who, and why.
    BLOQBANCO  VARCHAR(1), BLOQNOME VARCHAR(30), BLOQMSG VARCHAR(200)
);

-- Managing units (the prefecture, the funds); EMPRESA equals the vínculo group number.
CREATE TABLE TABEMPRESA (
    EMPRESA      INTEGER NOT NULL PRIMARY KEY,
    NOME         VARCHAR(60),
    NOME_ORDENA  VARCHAR(40),   -- expense-ordering officer
    CARGO_ORDENA VARCHAR(40),
    CPF_ORDENA   VARCHAR(14)
);

-- Resource bindings (vínculos): group and code tag allocations, accounts and entries.
CREATE TABLE VINGRUPO (
    VINGRUPO     VARCHAR(3) NOT NULL PRIMARY KEY,
    VINGRUPONOME VARCHAR(60)
);

CREATE TABLE VINCODIGO (
    VINGRUPO      VARCHAR(3) NOT NULL,
    VINCODIGO     VARCHAR(3) NOT NULL,
    VINCODIGONOME VARCHAR(40),
    TIPO          VARCHAR(2),   -- "R" own resources, "RP" restos a pagar, "V" tied
    EMPRESA       INTEGER,
    PRIMARY KEY (VINGRUPO, VINCODIGO)
);

-- Chart of accounts: six-character codes, the class is the first character, an account
-- whose characters 5-6 are "00" is synthetic. D_C is the nature ("D" debit).
CREATE TABLE CONPLA (
    BALCO VARCHAR(6) NOT NULL PRIMARY KEY,
    TITCO VARCHAR(50),
    D_C   VARCHAR(1)
);

-- The same chart per managing unit.
CREATE TABLE CONPLA_KALDA (
    BALCO   VARCHAR(6) NOT NULL,
    EMPRESA INTEGER NOT NULL,
    TITCO   VARCHAR(50),
    D_C     VARCHAR(1),
    PRIMARY KEY (BALCO, EMPRESA)
);

-- The court's chart of accounts (from 2013).
CREATE TABLE CONPLA_TCE (
    BALCO VARCHAR(21) NOT NULL PRIMARY KEY,
    TITCO VARCHAR(90),
    GRUPO VARCHAR(1),   -- the account's system
    TIPO  VARCHAR(1),   -- "S" synthetic, "A" analytical
    D_C   VARCHAR(1)
);

-- Monthly balances of the court's chart per management unit and binding; balances are
-- signed (positive = debit).
CREATE TABLE CONPLA_TCE_MES (
    UG            INTEGER NOT NULL,
    MES           VARCHAR(2) NOT NULL,
    BALCO         VARCHAR(21) NOT NULL,
    VINGRUPO      VARCHAR(3) NOT NULL,
    VINCODIGO     VARCHAR(3) NOT NULL,
    SALDO_INICIAL DOUBLE PRECISION,
    DEBIT         DOUBLE PRECISION,
    CREDI         DOUBLE PRECISION,
    SALDO_FINAL   DOUBLE PRECISION,
    PRIMARY KEY (UG, MES, BALCO, VINGRUPO, VINCODIGO)
);

-- Daily ledger entries. The rows of one entry share SEQ; its debits equal its credits.
-- IE is the entry type: 1, 2, 3 dated 1 January are the opening balances, 34 and 36
-- year-end entries, 35 the transfer of the result.
CREATE TABLE CONDIA (
    SEQUENCIA  INTEGER NOT NULL PRIMARY KEY,
    BALCO      VARCHAR(6),
    TITCO      VARCHAR(30),
    DATAE      TIMESTAMP,
    HISTO      INTEGER,
    DEBIT      NUMERIC(15,2),
    CREDI      NUMERIC(15,2),
    SALDO      NUMERIC(15,2),
    IE         INTEGER,
    DISCRI     VARCHAR(180),
    IMP        VARCHAR(3),      -- batch
    SEQ        INTEGER,         -- entry
    TIPO       VARCHAR(1),      -- budget type
    VINGRUPO   VARCHAR(3),
    VINCODIGO  VARCHAR(3),
    AUTOMA     INTEGER,
    EMPRESA    INTEGER,
    TIPO_FINAL VARCHAR(2)
);
CREATE INDEX CONDIA_DATAE ON CONDIA (DATAE);
CREATE INDEX CONDIA_BALCO ON CONDIA (BALCO);

CREATE TABLE BANCOS (
    BANCO VARCHAR(3) NOT NULL PRIMARY KEY,
    NOME  VARCHAR(26)
);

-- Bank accounts; BALCO begins "311" (free) or "312" (tied). TIPO: "SA" health,
-- "FU"/"FA" fund, "EA" education, "CE", or null.
CREATE TABLE DESCON (
    CONTA        VARCHAR(12) NOT NULL PRIMARY KEY,
    BALCO        VARCHAR(6),
    RECUR        VARCHAR(30),
    BANCO        VARCHAR(3),
    AGENCIA      VARCHAR(6),
    SALDO        DOUBLE PRECISION,   -- balance after the year's movements
    SALDOINICIAL DOUBLE PRECISION,   -- balance on 1 January
    TIPO         VARCHAR(2),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3)
);

-- Transfers between bank accounts; each moves money by two ORDCAI rows.
CREATE TABLE TRANSFERENCIA (
    NTRANSF      INTEGER NOT NULL PRIMARY KEY,
    CONTAORIGEM  VARCHAR(12),
    CONTADESTINO VARCHAR(12),
    DATA         DATE
);

-- Bank movements seen from the account: CREDI puts money in, DEBIT takes it out, so a
-- balance is the sum of CREDI - DEBIT. The opening balance is a CREDI on 1 January.
CREATE TABLE ORDCAI (
    NUMORD  INTEGER NOT NULL PRIMARY KEY,
    CONTA   VARCHAR(12) NOT NULL,
    DTLAN   DATE,
    DEBIT   DOUBLE PRECISION,
    CREDI   DOUBLE PRECISION,
    NTRANSF INTEGER,
    HISTORICO VARCHAR(100)
);
CREATE INDEX ORDCAI_CONTA ON ORDCAI (CONTA);

-- Creditors.
CREATE TABLE DESFOR (
    CODIF INTEGER NOT NULL PRIMARY KEY,
    NOME  VARCHAR(50),
    INSMF VARCHAR(18)
);

-- Names of the budget classification.
CREATE TABLE TABPODER (
    PODER VARCHAR(2) NOT NULL PRIMARY KEY,
    NOME  VARCHAR(60)
);

CREATE TABLE TABORGAO (
    PODER VARCHAR(2) NOT NULL,
    ORGAO VARCHAR(3) NOT NULL,
    NOME  VARCHAR(60),
    PRIMARY KEY (PODER, ORGAO)
);

CREATE TABLE TABUNIDADE (
    PODER   VARCHAR(2) NOT NULL,
    ORGAO   VARCHAR(3) NOT NULL,
    UNIDADE VARCHAR(2) NOT NULL,
    CODLO   VARCHAR(7),   -- PODER || ORGAO || UNIDADE
    NOME    VARCHAR(60),
    PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

CREATE TABLE TABFUNCAO (
    FUNCAO VARCHAR(2) NOT NULL PRIMARY KEY,
    NOME   VARCHAR(60)
);

CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO VARCHAR(3) NOT NULL PRIMARY KEY,
    NOME      VARCHAR(60)
);

CREATE TABLE TABPROGRAMA (
    PROGRAMA VARCHAR(4) NOT NULL PRIMARY KEY,
    NOME     VARCHAR(60)
);

CREATE TABLE TABPROJATIV (
    PROJATIV VARCHAR(4) NOT NULL PRIMARY KEY,
    NOME     VARCHAR(60)
);

CREATE TABLE TABCATEC (
    CATEC VARCHAR(12) NOT NULL PRIMARY KEY,
    NOME  VARCHAR(60)
);

-- Expense allocations (fichas). EXTRA "N" inside the budget, "S" extra-budgetary;
-- BALCO "3211..." restos a pagar, "3236..." extra-budgetary counted with the budget.
-- CFPRO is "FF.SSS.PPPP.AAAA" (function, sub-function, programme, project/activity).
CREATE TABLE DESDIS (
    FICHA     INTEGER NOT NULL PRIMARY KEY,
    EXTRA     VARCHAR(1),
    BALCO     VARCHAR(6),
    TIPO      VARCHAR(2),   -- "SD", "EI", "EF", "FM", "FO"
    CATEC     VARCHAR(12),
    CFPRO     VARCHAR(21),
    FUNCAO    VARCHAR(2),
    SUBFUNCAO VARCHAR(3),
    PROGRAMA  VARCHAR(4),
    PROJATIV  VARCHAR(4),
    PODER     VARCHAR(2),
    ORGAO     VARCHAR(3),
    UNIDADE   VARCHAR(2),
    CODLO     VARCHAR(7),
    DOTAC     DOUBLE PRECISION,   -- initial appropriation
    ALTDO     DOUBLE PRECISION,   -- sum of the alterations (DESALD)
    CREDITO   VARCHAR(2),         -- "OR", "ES", "EX"
    INCI      VARCHAR(1),         -- "I" teaching staff's pay
    TIPOORC   VARCHAR(1),
    VINGRUPO  VARCHAR(3),
    VINCODIGO VARCHAR(3)
);

-- Commitments (empenhos). A root commitment has no PKEMPA; an annulment is a row with a
-- negative VADEM whose PKEMPA is the annulled commitment (ANULA of the root keeps the
-- annulled total). TPEM: "OR" ordinary, "ES" estimated, "GL" global, "AD" advance,
-- "RD" reserve (never counted as committed; its children neither).
CREATE TABLE DESPES (
    PKEMP     INTEGER NOT NULL PRIMARY KEY,
    PKEMPA    INTEGER,
    NEMPG     INTEGER,
    SUBEM     INTEGER,
    FICHA     INTEGER,
    CODIF     INTEGER NOT NULL,
    DATAE     TIMESTAMP NOT NULL,
    VADEM     DOUBLE PRECISION,
    ANULA     DOUBLE PRECISION,
    TPEM      VARCHAR(2),
    TIPO      VARCHAR(2),
    CATEC     VARCHAR(12),
    CATEC_ANT VARCHAR(12),   -- restos a pagar: element of the year of origin
    CFPRO_ANT VARCHAR(21),   -- restos a pagar: classification of the year of origin
    PROC      VARCHAR(12),
    LICIT     VARCHAR(40),
    NUMLIC    VARCHAR(7),
    NUMLICMOD VARCHAR(10),
    CONTRATO  VARCHAR(7),
    PRODU     BLOB SUB_TYPE TEXT,
    DTPAG     DATE,          -- date of the last payment
    VENCI     DATE,          -- due date (the liquidation date)
    RESERVA   INTEGER,       -- RESERVA.NUMRES the commitment was made against
    INCORPA   VARCHAR(1),
    VINGRUPO  VARCHAR(3),
    VINCODIGO VARCHAR(3)
);
CREATE INDEX DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX DESPES_PKEMPA ON DESPES (PKEMPA);

-- Liquidations: one per commitment part (NUMSUB 0 = the whole commitment); a negative
-- VALOR annuls a liquidation.
CREATE TABLE LIQUIDACAO (
    PKLIQ  INTEGER NOT NULL PRIMARY KEY,
    PKEMP  INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    DATAE  DATE NOT NULL,
    VALOR  DOUBLE PRECISION
);
CREATE INDEX LIQUIDACAO_PKEMP ON LIQUIDACAO (PKEMP);

-- Payment orders. COMP "S": the order is paid (its cheques left the bank).
CREATE TABLE ORDPAG (
    ORDPG     INTEGER NOT NULL PRIMARY KEY,
    DTPAG     DATE,
    COMP      VARCHAR(1),
    HISTORICO VARCHAR(100)
);

-- What each payment order pays: a commitment or one of its parts; a negative VALOR
-- reverses a payment.
CREATE TABLE ORDPAGEMP (
    ORDPG  INTEGER NOT NULL,
    PKEMP  INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    VALOR  DOUBLE PRECISION,
    PRIMARY KEY (ORDPG, PKEMP, NUMSUB)
);
CREATE INDEX ORDPAGEMP_PKEMP ON ORDPAGEMP (PKEMP);

-- Cheques of the payment orders; the first one names the order's source of funds.
CREATE TABLE CHEQORD (
    ORDPG INTEGER NOT NULL,
    CONTA VARCHAR(12) NOT NULL,
    CHEQN VARCHAR(6) NOT NULL,
    VALOR DOUBLE PRECISION,
    PRIMARY KEY (ORDPG, CONTA, CHEQN)
);

-- Payments split by the bank account that paid them. Its total per order equals the
-- order's cheques.
CREATE TABLE RATEIO_PAGAMENTO (
    ORDPG  INTEGER NOT NULL,
    PKEMP  INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    CONTA  VARCHAR(12) NOT NULL,
    NEMPG  INTEGER,
    DTLAN  DATE,
    VALOR  DOUBLE PRECISION,
    PRIMARY KEY (ORDPG, PKEMP, NUMSUB, CONTA)
);
CREATE INDEX RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP);

-- Budget alterations: positive supplements, negative reductions. IE is the kind of
-- resource: 1 and 9 cancellation of allocations, 2 excess collection (tied resources
-- when the binding is an agreement), 3 and 5 financial surplus, 4 credit operation.
CREATE TABLE DESALD (
    LANCAMENTO INTEGER NOT NULL PRIMARY KEY,
    FICHA      INTEGER,
    VALOR      NUMERIC(15,2),
    DTLAN      DATE,
    DECRETO    INTEGER,
    IE         SMALLINT
);

-- Decrees opening additional credits; a HISTORICO beginning "Remanejamento" marks a
-- reallocation.
CREATE TABLE CADDECRETO (
    DECRETO   INTEGER NOT NULL PRIMARY KEY,
    DTLAN     DATE,
    LEI       INTEGER,
    DTLEI     DATE,
    HISTORICO VARCHAR(200)
);

-- The budget law of the year.
CREATE TABLE PARAMORC (
    ANO   INTEGER NOT NULL PRIMARY KEY,
    LEI   INTEGER,
    DTLEI DATE
);

-- Appropriation reserves.
CREATE TABLE RESERVA (
    NUMRES INTEGER NOT NULL PRIMARY KEY,
    FICHA  INTEGER,
    VALOR  NUMERIC(15,2),
    DATA   DATE
);

CREATE TABLE CONTRATOS (
    CODIGO    VARCHAR(7) NOT NULL PRIMARY KEY,
    DTASSI    DATE,
    DTVENCE   DATE,
    DESCRICAO VARCHAR(200)
);

-- Agreements (convênios), one per binding. TIPO "4" to "7" are the agreements received.
CREATE TABLE CADCONV (
    VINGRUPO  VARCHAR(3) NOT NULL,
    VINCODIGO VARCHAR(3) NOT NULL,
    NUMERO    VARCHAR(10),
    NOME      VARCHAR(60),
    ESPECIF   VARCHAR(254),
    CODIF     INTEGER,         -- grantor (DESFOR)
    VALOR     NUMERIC(15,2),
    TIPO      VARCHAR(1),
    PRIMARY KEY (VINGRUPO, VINCODIGO)
);

-- Advances: the accounting of an advance commitment (TPEM "AD").
CREATE TABLE DESPESAD (
    PKEMP          INTEGER NOT NULL PRIMARY KEY,
    TOTALPRESTACAO DOUBLE PRECISION,   -- total of the documents accounted
    DTPRESTACAO    DATE,               -- null while the advance is open
    DTNATUREZA     DATE,               -- last reimbursement measure
    NATUREZA       VARCHAR(30)
);

CREATE TABLE DESPESADDOC (
    PKEMP     INTEGER NOT NULL,
    DOCUMENTO INTEGER NOT NULL,
    TOTAL     NUMERIC(15,2),
    DATA      DATE,
    PRIMARY KEY (PKEMP, DOCUMENTO)
);

-- Warehouse.
CREATE TABLE CADEST (
    CADPRO VARCHAR(11) NOT NULL PRIMARY KEY,
    DISC1  VARCHAR(50),
    UNID1  VARCHAR(5)
);

CREATE TABLE REQUI (
    REQUI INTEGER NOT NULL PRIMARY KEY,
    DATAE DATE,
    DTPAG DATE
);

-- Requisition items: entries (QUAN1/VATO1) and issues (QUAN2/VATO2); DESTINO is the
-- binding group written with nine digits.
CREATE TABLE ICADREQ (
    ITEM    INTEGER NOT NULL PRIMARY KEY,
    REQUI   INTEGER,
    CADPRO  VARCHAR(11),
    QUAN1   NUMERIC(15,3),
    QUAN2   NUMERIC(15,3),
    VATO1   NUMERIC(15,2),
    VATO2   NUMERIC(15,2),
    DESTINO VARCHAR(9)
);

-- Revenue codes "DDDD.DD.DD.DD": seven levels, deductions begin with "9".
CREATE TABLE RECTAB (
    CODRE VARCHAR(13) NOT NULL PRIMARY KEY,
    NOMRE VARCHAR(60)
);

-- Revenue budget lines. EXTRA "N" inside the budget.
CREATE TABLE RECDIS (
    FICHA     INTEGER NOT NULL PRIMARY KEY,
    CODRE     VARCHAR(13),
    TIPO      VARCHAR(2),   -- "FU" fund revenue
    TOTOR     NUMERIC(15,2),  -- forecast; deductions are negative
    EXTRA     VARCHAR(1),
    VINGRUPO  VARCHAR(3),
    VINCODIGO VARCHAR(3)
);

-- Revenue collected; reversals and deductions are negative.
CREATE TABLE RECEIT (
    LANCAMENTO INTEGER NOT NULL PRIMARY KEY,
    FICHA      INTEGER,
    VAREC      NUMERIC(15,2),
    DTLAN      DATE,
    CONTA      VARCHAR(12)
);
CREATE INDEX RECEIT_FICHA ON RECEIT (FICHA);

-- Row definitions of the education (MVE1) and health (MVS1) statements: FILTRO is an SQL
-- condition over RECEIT/RECDIS (annex "1") or DESPES/DESDIS (annexes "8", "9"); an empty
-- one is a heading line.
CREATE TABLE MVE1 (
    ANEXO  VARCHAR(3) NOT NULL,
    GRUPO  INTEGER,
    ORDEM  INTEGER NOT NULL,
    NOME   VARCHAR(60),
    FILTRO VARCHAR(1000),
    PRIMARY KEY (ANEXO, ORDEM)
);

CREATE TABLE MVS1 (
    ANEXO  VARCHAR(3) NOT NULL,
    GRUPO  INTEGER,
    ORDEM  INTEGER NOT NULL,
    NOME   VARCHAR(60),
    FILTRO VARCHAR(1000),
    PRIMARY KEY (ANEXO, ORDEM)
);

-- Observation texts the program prints under its statements.
CREATE TABLE MV_OBS (
    INS   VARCHAR(2) NOT NULL,
    ANEXO VARCHAR(3) NOT NULL,
    ANO   INTEGER NOT NULL,
    MES   INTEGER NOT NULL,
    OBS   BLOB SUB_TYPE TEXT,
    PRIMARY KEY (INS, ANEXO, ANO, MES)
);
