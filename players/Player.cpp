/*
 * Moves the three given words into the record, unchecked.
 */
#include "Player.h"

Player::Player(std::string strName, std::string strType, std::string strSkill)
    : m_strName(std::move(strName)), m_strType(std::move(strType)), m_strSkill(std::move(strSkill))
{}
